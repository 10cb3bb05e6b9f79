#include "indicateurs.hpp"

#include <array>
#include <cmath>

#include "bibliotheque.hpp"
#include "catalogue.hpp"
#include "miroir.hpp"
#include "routines.hpp"

namespace {

constexpr const char* Mds = "Mds francs courants";
constexpr const char* Mds85 = "Mds francs 1985";
constexpr const char* Base85 = "base 100 en 1985";
constexpr const char* Pct = "%";
constexpr const char* Millions = "millions";
constexpr const char* Dollar = "francs pour 1 dollar";

// The library's count of the governing team's years in office.
constexpr int IndexAnneesAuPouvoir = 120;
// Which team governs, which team holds the presidency.
constexpr int16_t EquipeUnGouverne = 109, PresidentEquipeUn = 110;
// Team 2's objectives follow team 1's at this distance.
constexpr int EcartObjectifs = 5;

constexpr LigneIndicateur Eco[] = {
    {"Produit Intérieur Brut en valeur", 38, Mds, 54, true},
    {"Taux de croissance du PIB", 6, Pct, 76, true},
    {"Formation Brute de Capital Fixe (valeur)", 20, Mds, 26, true},
    {"Taux d'investissement", 58, Pct, 85, true},
    {"Consommation Finale en valeur", 3, Mds, 13, true},
    {"Montant des exportations", 19, Mds, 36, true},
    {"Montant des importations", 24, Mds, 29, true},
    {"Taux d'inflation", 25, Pct, 80, true},
    {"Indice des prix ", 22, Base85, 30, true},
    {"Produit Intérieur Brut en volume", 39, Mds85, 55, true},
    {"Formation Brute de Capital Fixe (volume)", 21, Mds85, 27, true},
    {"Consommation Finale en volume", 4, Mds85, 14, true},
    {"Gains de Productivité", 14, Pct, 28, true},
};

constexpr LigneIndicateur Fin[] = {
    {"Cours de la Bourse", 1, Base85, 12, true},
    {"Solde des Finances Publiques", 10, Mds, 68, true},
    {"Taux d'intérêt réel en France", 59, Pct, 83, true},
    {"Taux d'intérêt moyen mondial", 60, Pct, 82, true},
    {"Taux d'inflation moyen à l'étranger", 56, Pct, 81, true},
    {"Taux d'intérêt annuel en France", 57, Pct, 72, true},
    {"Taux d'inflation", 25, Pct, 80, true},
    {"Taux de change ", 51, Dollar, 73, true},
};

constexpr LigneIndicateur Emp[] = {
    {"Population résidente", 124, Millions, 59, false},
    {"Nombre de Français", 116, Millions, 46, false},
    {"Nombre d'étrangers", 114, Millions, 41, false},
    {"Nombre d'hommes", 123, Millions, 42, false},
    {"Nombre de femmes", 125, Millions, 45, false},
    {"Nombre d'électeurs", 112, Millions, 40, false},
    {"Nombre de chômeurs", 2, Millions, 44, false},
    {"Population active globale", 35, Millions, 57, true},
    {"Population active occupée", 36, Millions, 58, true},
    {"Nombre d'inactifs", 118, Millions, 43, false},
    {"Nombre d'actifs étrangers", 115, Millions, 39, false},
    {"Demande de force de travail", 11, "Mds d'heures", 16, true},
    {"Offre de force de travail", 34, "Mds d'heures", 52, true},
    {"Taux de chômage", 52, Pct, 70, true},
};

constexpr LigneIndicateur Inte[] = {
    {"Taux de surévaluation du Franc", 18, Pct, 77, true},
    {"Montant des exportations", 19, Mds, 36, true},
    {"Montant des importations", 24, Mds, 29, true},
    {"Solde extérieur", 47, Mds, 67, true},
    {"Taux de change \"naturel\"", 53, Dollar, 74, true},
    {"Variation du taux de change", 54, Pct, 86, true},
    {"Rapport Solde extérieur / PIB", 55, Pct, 63, true},
    {"Taux d'inflation moyen à l'étranger", 56, Pct, 81, true},
    {"Taux d'intérêt réel mondial", 60, Pct, 84, true},
    {"Taux d'intérêt moyen mondial", 61, Pct, 82, true},
};

constexpr LigneIndicateur Cpte[] = {
    {"Solde des finances publiques", 10, Mds, 68, true},
    {"Dépenses budgétaires", 16, Mds, 17, true},
    {"Total des recettes budgétaires", 43, Mds, 64, true},
    {"Solde du système de solidarité", 46, Mds, 69, true},
    {"Cotisations sociales", 5, Mds, 35, true},
    {"Montant des prestations sociales", 15, Mds, 37, true},
    {"Taux de cotisations des patrons", 7, Pct, 75, true},
    {"Taux de cotisations des salariés", 8, Pct, 71, true},
};

constexpr LigneIndicateur Reve[] = {
    {"Masse des profits", 31, Mds, 33, true},
    {"Masse salariale", 32, Mds, 34, true},
    {"Evolution du pouvoir d'achat", 37, Pct, 25, true},
    {"Montant des prestations sociales", 40, Mds, 37, true},
    {"Salaire minimum", 45, "francs courants", 65, true},
    {"Part des salaires dans le PIB", 48, Pct, 53, true},
};

constexpr LigneIndicateur Pol[] = {
    {"Cours de la Bourse", 1, Base85, 12, true, Regle::Texte},
    {"Moral des troupes", 41, Pct, 38, true, Regle::Texte},
};

constexpr LigneIndicateur Dive[] = {
    {"Année en cours", 65, "", 9, false, Regle::Texte},
    {"Nom du Premier Ministre", 127, "", 60, false, Regle::Nom, "v_cogo", EquipeUnGouverne},
    {"Nom du Président de la République", 129, "", 61, false, Regle::Nom, "v_cope", PresidentEquipeUn},
    {"Durée au pouvoir", -1, "ans", 22, false, Regle::Duree, "v_durée"},
    {"Année des élections législatives", 67, "", 10, false, Regle::Texte},
    {"Année des élections présidentielles", 68, "", 11, false, Regle::Texte},
    {"Objectif de croissance", 135, Pct, 50, false, Regle::Objectif, "v_objcroiss"},
    {"Objectif de chômage", 136, Pct, 49, false, Regle::Objectif, "v_objchôm"},
    {"Objectif d'inflation", 137, Pct, 48, false, Regle::Objectif, "v_objinfl"},
    {"Objectif pour le solde commercial", 138, Pct, 51, false, Regle::Objectif, "v_objsolde"},
    {"Maintien de la valeur du Franc", 139, "", 32, false, Regle::Franc, "v_franc"},
};

constexpr DescriptionIndicateurs Fenetres[] = {
    {"Info_eco", "Informations Economiques", 1275, 1740, 7530, 5160, Forme::Mesures, Eco},
    {"Info_fin", "Informations Financières", 1380, 1695, 7320, 3360, Forme::Mesures, Fin},
    {"Info_pol", "Informations Politiques", 1125, 1755, 7290, 3840, Forme::Politique, Pol},
    {"Info_emp", "Informations sur l'Emploi", 1680, 1290, 7395, 5520, Forme::Mesures, Emp},
    {"Info_inte", "Informations Internationales", 1650, 1695, 7395, 4080, Forme::Mesures, Inte},
    {"Info_cpte", "Informations sur les comptes publics", 1575, 1725, 7395, 3360, Forme::Mesures, Cpte},
    {"Info_reve", "Informations sur les revenus", 1155, 1725, 7380, 2625, Forme::Mesures, Reve},
    {"Info_dive", "Informations diverses", 1095, 1695, 7020, 4440, Forme::Divers, Dive},
};

bool Vrai(int k) { return MNombre(k) != 0; }

double Nombre(int k) {
    Valeur v = ValeurModele(k);
    return EstTexte(v) ? NombreEnTete(std::get<QString>(v)) : std::get<double>(v);
}

QString Texte(int k) {
    Valeur v = ValeurModele(k);
    return EstTexte(v) ? std::get<QString>(v) : NombreEnTexte(std::get<double>(v));
}

int Equipe(int index) { return Vrai(EquipeUnGouverne) ? index : index + EcartObjectifs; }

QString TexteValeur(const LigneIndicateur& l) {
    switch (l.regle) {
    case Regle::Mesure:
        return FormatNombre(ValeurModele(l.index));
    case Regle::Texte:
        return Texte(l.index);
    case Regle::Nom:
        return Texte(Vrai(l.drapeau) ? l.index : l.index + 1);
    case Regle::Duree:
        return NombreEnTexte(AnneesAuPouvoir());
    case Regle::Objectif:
        return FormatNombre(ValeurModele(Equipe(l.index)));
    case Regle::Franc:
        return Nombre(Equipe(l.index)) == 1 ? QStringLiteral("oui") : QStringLiteral("non");
    }
    return {};
}

} // namespace

std::span<const DescriptionIndicateurs> FenetresIndicateurs() { return Fenetres; }

const DescriptionIndicateurs* DescriptionFenetre(const QString& nom) {
    for (const DescriptionIndicateurs& f : Fenetres)
        if (nom == QLatin1String(f.nom))
            return &f;
    return nullptr;
}

QString NomValeur(const LigneIndicateur& ligne) {
    if (ligne.nom)
        return QString::fromUtf8(ligne.nom);
    auto m = catalogue::Fiche(ligne.index).mnemonique;
    return QStringLiteral("v_") + QString::fromUtf8(m.data(), qsizetype(m.size()));
}

QStringList ValeursIndicateurs(const DescriptionIndicateurs& fenetre) {
    QStringList valeurs;
    for (const LigneIndicateur& l : fenetre.lignes)
        valeurs << TexteValeur(l);
    return valeurs;
}

QString UniteDivers(const LigneIndicateur& ligne, const QString& valeur) {
    if (ligne.regle == Regle::Duree)
        return NombreEnTete(valeur) > 1 ? QStringLiteral("ans") : QStringLiteral("an");
    return QString::fromUtf8(ligne.unite);
}

bool RevueDePresseDisponible() { return Lib().GetNbReac() != 0 && Vrai(66); }

int AnneesAuPouvoir() {
    double n = Nombre(IndexAnneesAuPouvoir);
    return n > 0 ? int(std::floor(n)) : 0;
}
