#include "annee.hpp"

#include "fenetre.hpp"
#include "miroir.hpp"
#include "routines.hpp"

EtapesAnnee& Etapes() {
    static EtapesAnnee e;
    return e;
}

namespace {
QString Texte(int k) { return EstTexte(M(k)) ? std::get<QString>(M(k)) : NombreEnTexte(MNombre(k)); }
double Lu(int k) { return std::get<double>(ValeurModele(k)); }
// Flags are compared by what they mean: one copy may hold -1 and another 1 for true.
bool Drapeau(int k) { return Lu(k) != 0; }
} // namespace

std::optional<QString> FinDeLaDemocratie() {
    if (MNombre(133) != 0 || MNombre(132) != 0)
        return std::nullopt;
    QString a = Texte(MNombre(109) != 0 ? 127 : 128);
    QString b = Texte(MNombre(110) != 0 ? 129 : 130);
    return QStringLiteral("Après une sombre prériode de massacres et de répression, la Dictature prit fin \n"
                          " dans d'atroces convulsions. On retrouva les corps de ") +
           a + QStringLiteral(" et de ") + b +
           QStringLiteral("\n horriblement mutilés dans les décombres du Bunker.\nNe recommencez plus jamais çà.");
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
    const double annee = Lu(65);
    bool dissolution = false;
    if (Lu(68) == annee) {
        Sablier(false);
        if (Etapes().presidentielle)
            Etapes().presidentielle();
        Sablier(true);
        if (Drapeau(109) != Drapeau(110)) {
            if (Etapes().annonce)
                Etapes().annonce(1);
            dissolution = true;
        }
    }
    if (Lu(67) != annee && !dissolution && Drapeau(110) != Drapeau(109) && Lu(96) < 50) {
        if (Etapes().annonce)
            Etapes().annonce(2);
        dissolution = true;
    }
    if (Lu(67) == annee || dissolution) {
        if (!dissolution && Etapes().annonce)
            Etapes().annonce(3);
        if (Etapes().objectifs)
            Etapes().objectifs();
    }
}
