#include "annee.hpp"

#include "fenetre.hpp"
#include "indices.hpp"
#include "miroir.hpp"
#include "routines.hpp"

namespace nom = catalogue::nom;

EtapesAnnee& Etapes() {
    static EtapesAnnee e;
    return e;
}

namespace {
double Lu(int k) {
    return NombreModele(k);
}
// Flags are compared by what they mean: one copy may hold -1 and another 1 for true.
bool Drapeau(int k) {
    return Lu(k) != 0;
}
} // namespace

std::optional<QString> FinDeLaDemocratie() {
    if (MNombre(nom::VoteHommes) != 0 || MNombre(nom::VoteFemmes) != 0)
        return std::nullopt;
    QString a = MTexte(MNombre(nom::Equipe1Gouverne) != 0 ? nom::NomPremier1 : nom::NomPremier2);
    QString b = MTexte(MNombre(nom::Equipe1Preside) != 0 ? nom::NomPresident1 : nom::NomPresident2);
    return QStringLiteral("Après une sombre prériode de massacres et de répression, la Dictature prit fin \n"
                          " dans d'atroces convulsions. On retrouva les corps de ") +
           a + QStringLiteral(" et de ") + b +
           QStringLiteral(
               "\n horriblement mutilés dans les décombres du Bunker.\nNe recommencez plus jamais çà.");
}

void MontrerReactions() {
    if (NombreReactions() == 0)
        return;
    Sablier(false);
    Jeu().ReactionsDevant = false;
    if (Etapes().reactions)
        Etapes().reactions();
    Jeu().ReactionsDevant = true;
    Sablier(true);
}

void TenirElections() {
    const double annee = Lu(nom::annee);
    bool dissolution = false;
    if (Lu(nom::pres) == annee) {
        Sablier(false);
        if (Etapes().presidentielle)
            Etapes().presidentielle();
        Sablier(true);
        if (Drapeau(nom::Equipe1Gouverne) != Drapeau(nom::Equipe1Preside)) {
            if (Etapes().annonce)
                Etapes().annonce(1);
            dissolution = true;
        }
    }
    if (Lu(nom::legis) != annee && !dissolution &&
        Drapeau(nom::Equipe1Preside) != Drapeau(nom::Equipe1Gouverne) && Lu(nom::Popularite) < 50) {
        if (Etapes().annonce)
            Etapes().annonce(2);
        dissolution = true;
    }
    if (Lu(nom::legis) == annee || dissolution) {
        if (!dissolution && Etapes().annonce)
            Etapes().annonce(3);
        if (Etapes().objectifs)
            Etapes().objectifs();
    }
}
