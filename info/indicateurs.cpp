// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicateurs.hpp"

#include <array>
#include <cmath>

#include "catalogue.hpp"
#include "indices.hpp"
#include "lectures.hpp"
#include "miroir.hpp"
#include "noms.hpp"
#include "reserves.hpp"

namespace {

constexpr const char* Mds = "Mds francs courants";
constexpr const char* Mds85 = "Mds francs 1985";
constexpr const char* Base85 = "base 100 en 1985";
constexpr const char* Pct = "%";
constexpr const char* Millions = "millions";
constexpr const char* Dollar = "francs pour 1 dollar";

// Team 2's objectives follow team 1's in the same order.
constexpr int EcartObjectifs = nom::Objectifs2 - nom::Objectifs1;
static_assert(nom::NomPremier2 == nom::NomPremier1 + 1 && nom::NomPresident2 == nom::NomPresident1 + 1,
              "team 2's names follow team 1's");

constexpr LigneIndicateur Eco[] = {
    {"Produit Intérieur Brut en valeur", nom::pib, Mds, 54, true},
    {"Taux de croissance du PIB", nom::cpib, Pct, 76, true},
    {"Formation Brute de Capital Fixe (valeur)", nom::fbcf, Mds, 26, true},
    {"Taux d'investissement", nom::tinv, Pct, 85, true},
    {"Consommation Finale en valeur", nom::cons, Mds, 13, true},
    {"Montant des exportations", nom::expo, Mds, 36, true},
    {"Montant des importations", nom::impo, Mds, 29, true},
    {"Taux d'inflation", nom::inf, Pct, 80, true},
    {"Indice des prix ", nom::idp, Base85, 30, true},
    {"Produit Intérieur Brut en volume", nom::pibv, Mds85, 55, true},
    {"Formation Brute de Capital Fixe (volume)", nom::fbcv, Mds85, 27, true},
    {"Consommation Finale en volume", nom::conv, Mds85, 14, true},
    {"Gains de Productivité", nom::dpro, Pct, 28, true},
};

constexpr LigneIndicateur Fin[] = {
    {"Cours de la Bourse", nom::bour, Base85, 12, true},
    {"Solde des Finances Publiques", nom::dfpu, Mds, 68, true},
    {"Taux d'intérêt réel en France", nom::tirf, Pct, 83, true},
    // The real world rate, beside the French real rate; it once stood under the nominal rate's
    // caption, and a player compared the French nominal rate with it.
    {"Taux d'intérêt réel mondial", nom::tirm, Pct, 84, true},
    {"Taux d'inflation moyen à l'étranger", nom::tfmo, Pct, 81, true},
    {"Taux d'intérêt annuel en France", nom::tint, Pct, 72, true},
    {"Taux d'inflation", nom::inf, Pct, 80, true},
    {"Taux de change ", nom::tcc, Dollar, 73, true},
    {"Réserves de change", nom::Reserves, "mois d'importations", SujetReserves, false, Regle::Reserves,
     "v_reserves"},
};

constexpr LigneIndicateur Emp[] = {
    {"Population résidente", nom::poto, Millions, 59, false},
    {"Nombre de Français", nom::fran, Millions, 46, false},
    {"Nombre d'étrangers", nom::etra, Millions, 41, false},
    {"Nombre d'hommes", nom::mecs, Millions, 42, false},
    {"Nombre de femmes", nom::sout, Millions, 45, false},
    {"Nombre d'électeurs", nom::coel, Millions, 40, false},
    {"Nombre de chômeurs", nom::chom, Millions, 44, false},
    {"Population active globale", nom::pac, Millions, 57, true},
    {"Population active occupée", nom::paoc, Millions, 58, true},
    {"Nombre d'inactifs", nom::inac, Millions, 43, false},
    {"Nombre d'actifs étrangers", nom::etrac, Millions, 39, false},
    {"Demande de force de travail", nom::dft, "Mds d'heures", 16, true},
    {"Offre de force de travail", nom::oft, "Mds d'heures", 52, true},
    {"Taux de chômage", nom::tcho, Pct, 70, true},
};

constexpr LigneIndicateur Inte[] = {
    {"Taux de surévaluation du Franc", nom::etc, Pct, 77, true},
    {"Montant des exportations", nom::expo, Mds, 36, true},
    {"Montant des importations", nom::impo, Mds, 29, true},
    {"Solde extérieur", nom::solx, Mds, 67, true},
    {"Taux de change \"naturel\"", nom::tcre, Dollar, 74, true},
    {"Variation du taux de change", nom::tdev, Pct, 86, true},
    {"Rapport Solde extérieur / PIB", nom::tdex, Pct, 63, true},
    {"Taux d'inflation moyen à l'étranger", nom::tfmo, Pct, 81, true},
    {"Taux d'intérêt réel mondial", nom::tirm, Pct, 84, true},
    {"Taux d'intérêt moyen mondial", nom::ttmo, Pct, 82, true},
};

constexpr LigneIndicateur Cpte[] = {
    {"Solde des finances publiques", nom::dfpu, Mds, 68, true},
    {"Dépenses budgétaires", nom::dpto, Mds, 17, true},
    {"Total des recettes budgétaires", nom::rpto, Mds, 64, true},
    {"Solde du système de solidarité", nom::socq, Mds, 69, true},
    {"Cotisations sociales", nom::coso, Mds, 35, true},
    {"Montant des prestations sociales", nom::dpso, Mds, 37, true},
    {"Taux de cotisations des patrons", nom::cspa, Pct, 75, true},
    {"Taux de cotisations des salariés", nom::cssa, Pct, 71, true},
};

constexpr LigneIndicateur Reve[] = {
    {"Masse des profits", nom::mpf, Mds, 33, true},
    {"Masse salariale", nom::msal, Mds, 34, true},
    {"Evolution du pouvoir d'achat", nom::pasm, Pct, 25, true},
    {"Montant des prestations sociales", nom::prso, Mds, 37, true},
    {"Salaire minimum", nom::smic, "francs courants", 65, true},
    {"Part des salaires dans le PIB", nom::tapa, Pct, 53, true},
};

constexpr LigneIndicateur Pol[] = {
    {"Cours de la Bourse", nom::bour, Base85, 12, true, Regle::Texte},
    {"Moral des troupes", nom::psyk, Pct, 38, true, Regle::Texte},
};

constexpr LigneIndicateur Dive[] = {
    {"Année en cours", nom::annee, "", 9, false, Regle::Texte},
    {"Nom du Premier Ministre", nom::NomPremier1, "", 60, false, Regle::Nom, "v_cogo", nom::Equipe1Gouverne},
    {"Nom du Président de la République", nom::NomPresident1, "", 61, false, Regle::Nom, "v_cope",
     nom::Equipe1Preside},
    {"Durée au pouvoir", -1, "ans", 22, false, Regle::Duree, "v_durée"},
    {"Année des élections législatives", nom::legis, "", 10, false, Regle::Texte},
    {"Année des élections présidentielles", nom::pres, "", 11, false, Regle::Texte},
    {"Objectif de croissance", nom::Objectifs1, Pct, 50, false, Regle::Objectif, "v_objcroiss"},
    {"Objectif de chômage", nom::Objectifs1 + 1, Pct, 49, false, Regle::Objectif, "v_objchôm"},
    {"Objectif d'inflation", nom::Objectifs1 + 2, Pct, 48, false, Regle::Objectif, "v_objinfl"},
    {"Objectif pour le solde commercial", nom::Objectifs1 + 3, Pct, 51, false, Regle::Objectif, "v_objsolde"},
    {"Maintien de la valeur du Franc", nom::Objectifs1 + 4, "", 32, false, Regle::Franc, "v_franc"},
};

constexpr DescriptionIndicateurs Fenetres[] = {
    {ecran::Info_eco, "Informations Economiques", 1275, 1740, 7530, 5160, Forme::Mesures, Eco},
    {ecran::Info_fin, "Informations Financières", 1380, 1695, 7320, 3360 + rangee::Pas, Forme::Mesures, Fin},
    {ecran::Info_pol, "Informations Politiques", 1125, 1755, 7290, 3840, Forme::Politique, Pol},
    {ecran::Info_emp, "Informations sur l'Emploi", 1680, 1290, 7395, 5520, Forme::Mesures, Emp},
    {ecran::Info_inte, "Informations Internationales", 1650, 1695, 7395, 4080, Forme::Mesures, Inte},
    {ecran::Info_cpte, "Informations sur les comptes publics", 1575, 1725, 7395, 3360, Forme::Mesures, Cpte},
    {ecran::Info_reve, "Informations sur les revenus", 1155, 1725, 7380, 2625, Forme::Mesures, Reve},
    {ecran::Info_dive, "Informations diverses", 1095, 1695, 7020, 4440, Forme::Divers, Dive},
};

int Equipe(int index) {
    return MDrapeau(nom::Equipe1Gouverne) ? index : index + EcartObjectifs;
}

QString TexteValeur(const LigneIndicateur& l) {
    switch (l.regle) {
    case Regle::Mesure:
        return FormatNombre(Arrondi2(MNombre(l.index)));
    case Regle::Texte:
        return MTexte(l.index);
    case Regle::Nom:
        return MTexte(MDrapeau(l.drapeau) ? l.index : l.index + 1);
    case Regle::Duree:
        return NombreEnTexte(AnneesAuPouvoir());
    case Regle::Reserves:
        if (auto mois = MoisDeReserves(Arrondi2(MNombre(l.index)), Arrondi2(MNombre(nom::impo))))
            return FormatNombre(Arrondi2(*mois));
        return {};
    case Regle::Objectif:
        return FormatNombre(Arrondi2(MNombre(Equipe(l.index))));
    case Regle::Franc:
        return MNombre(Equipe(l.index)) == 1 ? QStringLiteral("oui") : QStringLiteral("non");
    }
    return {};
}

} // namespace

std::span<const DescriptionIndicateurs> FenetresIndicateurs() {
    return Fenetres;
}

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

bool RevueDePresseDisponible() {
    return NombreReactions() != 0 && MDrapeau(nom::RevueDisponible);
}

double AnneesAuPouvoir() {
    // Whole years, kept in a double: a library may give more than an int holds.
    double annees = MNombre(nom::AnneesPouvoir);
    return annees > 0 ? std::floor(annees) : 0;
}
