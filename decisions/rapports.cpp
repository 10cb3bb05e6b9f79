// SPDX-License-Identifier: GPL-3.0-or-later
#include "rapports.hpp"

#include <array>
#include <cmath>

#include "indices.hpp"
#include "lectures.hpp"
#include "miroir.hpp"
#include "reserves.hpp"

namespace {

// The absolute marks, in their order.
constexpr int NoteCroissance = nom::NotesAbsolues, NoteChomage = nom::NotesAbsolues + 1,
              NoteInflation = nom::NotesAbsolues + 2, NoteSolde = nom::NotesAbsolues + 3;
constexpr int Consommation = nom::conv, Exportations = nom::expo, Fbcf = nom::fbcf, Pib = nom::pib,
              Prestations = nom::prso, SoldeSecu = nom::socq;
constexpr int SoldePublic = nom::dfpu, DepensesPubliques = nom::dpto, TauxDeChange = nom::tcc,
              ChangeDeReference = nom::tcre;
constexpr int AvantDerniereAnnee = 2;
constexpr double SeuilDiagnostic = 40;

enum class Test { Inferieur, Superieur, AuMoins };

struct Palier {
    double seuil;
    const char* remarque;
};

// The first band whose test holds gives the remark; otherwise the last one, if any.
struct Echelle {
    Test test;
    std::array<Palier, 3> paliers; // a null remark ends the list
    const char* sinon;             // null: no remark
};

bool Tient(Test t, double x, double seuil) {
    switch (t) {
    case Test::Inferieur:
        return x < seuil;
    case Test::Superieur:
        return x > seuil;
    case Test::AuMoins:
        return x >= seuil;
    }
    return false;
}

void Ajouter(QStringList& remarques, const Echelle& e, std::optional<double> x) {
    if (!x)
        return;
    for (const Palier& p : e.paliers) {
        if (!p.remarque)
            break;
        if (Tient(e.test, *x, p.seuil)) {
            remarques << QString::fromUtf8(p.remarque);
            return;
        }
    }
    if (e.sinon)
        remarques << QString::fromUtf8(e.sinon);
}

constexpr Echelle Chomage{Test::Inferieur,
                          {{{20, "· Le chomage est catastrophique"},
                            {30, "· Le chomage est très inquiétant"},
                            {40, "· Le chomage est trop élevé"}}},
                          nullptr};
constexpr Echelle Croissance{Test::Inferieur,
                             {{{20, "· La croissance est lamentable"},
                               {30, "· La croissance est très faible"},
                               {40, "· La croissance est décevante"}}},
                             nullptr};
constexpr Echelle Investissement{
    Test::AuMoins,
    {{{0.2, "· Le taux d'investissement est bon"}, {0.18, "· On investit moyennement"}}},
    "· L'investissement est inquiétant"};
constexpr Echelle Consommer{
    Test::Superieur,
    {{{1.04, "· La consommation est soutenue"}, {1.01, "· La consommation est médiocre"}}},
    "· La consommation est en difficulté"};
constexpr Echelle Secu{Test::Inferieur,
                       {{{-0.02, "· Comblez le trou de la Sécu"}, {0.01, "· Comptes sociaux à surveiller"}}},
                       "· Bravo pour le solde de la Sécu"};

constexpr Echelle Inflation{Test::Inferieur,
                            {{{20, "· L'inflation est insupportable"},
                              {30, "· L'inflation est très inquiétante"},
                              {40, "· Je trouve l'inflation top forte"}}},
                            nullptr};
constexpr Echelle Commerce{Test::Inferieur,
                           {{{20, "· Commerce extérieur désastreux"},
                             {30, "· Commerce extérieur consternant"},
                             {40, "· Le solde extérieur est mauvais"}}},
                           nullptr};
constexpr const char* Calmes = "· Les marchés des changes sont calmes";
constexpr Echelle Change{Test::Inferieur,
                         {{{-0.3, "· Le franc est nettement surévalué"}, {0.3, Calmes}}},
                         "· Le franc est sans doute sous-évalué"};
// Reserves in months of imports, under the alert only.
constexpr Echelle Reserves{Test::Inferieur,
                           {{{0.5, "· Nos réserves de change sont épuisées"},
                             {1, "· Nos réserves de change fondent dangereusement"},
                             {MoisReservesAlerte, "· Nos réserves de change s'amenuisent"}}},
                           nullptr};
constexpr Echelle Exporter{
    Test::Superieur,
    {{{1.04, "· Nos exportations sont dynamiques"}, {1.01, "· Nos exportations sont médiocres"}}},
    "· On ne sait pas vendre à l'étranger"};
constexpr Echelle Budget{Test::Inferieur,
                         {{{-0.08, "· Le déficit public est atronomique"},
                           {-0.02, "· Le déficit public est important"},
                           {0.01, "· Les finances publiques sont saines"}}},
                         "· Il faut réduire l'excédent du budget"};

double AvantDernier(int k) {
    return MPasse(k, AvantDerniereAnnee);
}

// Two values of two decimals apart by 0.3 must compare as 0.3, not a hair below it.
double Ecart(double a, double b) {
    return std::round((a - b) * 1e6) / 1e6;
}

} // namespace

QString ListeRemarques(const QStringList& remarques) {
    QString liste;
    for (const QString& r : remarques)
        liste += r + QLatin1String(SeparateurRemarques);
    return liste;
}

std::optional<double> Quotient(double a, double b) {
    if (b == 0 || !std::isfinite(a) || !std::isfinite(b))
        return std::nullopt;
    return a / b;
}

Rapport RapportPrevision() {
    Rapport r;
    const double chomage = MNombre(NoteChomage), croissance = MNombre(NoteCroissance);
    if (chomage < SeuilDiagnostic || croissance < SeuilDiagnostic) {
        r.diagnostic = QStringLiteral("Vous voulez relancer l'économie, et vous avez raison");
        Ajouter(r.remarques, Chomage, chomage);
        Ajouter(r.remarques, Croissance, croissance);
    } else if (MNombre(NoteSolde) > SeuilDiagnostic && MNombre(NoteInflation) > SeuilDiagnostic) {
        r.diagnostic =
            QStringLiteral("Nous pouvons améliorer la situation grâce à un plan de relance prudent");
    } else {
        r.diagnostic = QStringLiteral("Je vous conseille de consulter mon collègue de la Banque de France. "
                                      "Il faut sans doute en priorité lutter "
                                      "contre l'inflation et la détérioration de nos échanges extérieurs");
    }
    Ajouter(r.remarques, Investissement, Quotient(MNombre(Fbcf), MNombre(Pib)));
    Ajouter(r.remarques, Consommer, Quotient(MNombre(Consommation), AvantDernier(Consommation)));
    Ajouter(r.remarques, Secu, Quotient(MNombre(SoldeSecu), MNombre(Prestations)));
    return r;
}

Rapport RapportGouverneur() {
    Rapport r;
    const double inflation = MNombre(NoteInflation), solde = MNombre(NoteSolde);
    if (inflation < SeuilDiagnostic || solde < SeuilDiagnostic) {
        r.diagnostic = QStringLiteral("Vous souhaitez sans doute refroidir l'économie. En effet:");
        Ajouter(r.remarques, Inflation, inflation);
        Ajouter(r.remarques, Commerce, solde);
    } else if (MNombre(NoteChomage) > SeuilDiagnostic && MNombre(NoteCroissance) > SeuilDiagnostic) {
        r.diagnostic =
            QStringLiteral("Il est possible d'assainir l'économie grâce à un plan de rigueur modéré");
    } else {
        r.diagnostic = QStringLiteral("Je viens de consulter la Direction de la Prévision. Vous devriez "
                                      "aller les voir afin de prendre les "
                                      "mesures qui s'imposent pour relancer l'économie");
    }
    Ajouter(r.remarques, Change, Ecart(MNombre(TauxDeChange), MNombre(ChangeDeReference)));
    // Markets are not calm while the reserves drain: the warning takes the place of that remark.
    if (auto mois = MoisDeReserves(MNombre(nom::Reserves), MNombre(nom::impo));
        mois && *mois < MoisReservesAlerte) {
        if (!r.remarques.isEmpty() && r.remarques.last() == QString::fromUtf8(Calmes))
            r.remarques.removeLast();
        Ajouter(r.remarques, Reserves, mois);
    }
    Ajouter(r.remarques, Exporter, Quotient(MNombre(Exportations), AvantDernier(Exportations)));
    Ajouter(r.remarques, Budget, Quotient(MNombre(SoldePublic), MNombre(DepensesPubliques)));
    return r;
}

QString NoteCabinet(int k) {
    return MTexte(k);
}
