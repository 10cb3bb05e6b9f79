// SPDX-License-Identifier: GPL-3.0-or-later
#include "reponses.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "budget.hpp"
#include "causes.hpp"
#include "deroulement.hpp"
#include "dossiers.hpp"
#include "france.hpp"
#include "heures.hpp"
#include "indices.hpp"
#include "leviers.hpp"
#include "miroir.hpp"
#include "pourquoi.hpp"
#include "previsions.hpp"
#include "routines.hpp"

using catalogue::Indicateur;

namespace {

QString Texte(double x) {
    return QString::number(x, 'f', 2);
}

// The indexed baseline: the levers in francs follow last year's prices, so the state keeps its
// real budget, as the published responses assume; everything else stays as it is. A measure is
// taken the first year and kept: the levers stay where it put them, the budget indexed from there.
void Indexer() {
    Budget(PrixPasses());
}

// The indicators set beside France's record, in the order they are printed.
struct Compare {
    Indicateur indicateur;
    double catalogue::ReleveFrance::*releve;
};
constexpr Compare Compares[] = {{Indicateur::Croissance, &catalogue::ReleveFrance::croissance},
                                {Indicateur::Inflation, &catalogue::ReleveFrance::inflation},
                                {Indicateur::Chomage, &catalogue::ReleveFrance::chomage}};
constexpr size_t NbCompares = std::size(Compares);

// One year computed: the mirror's figures the responses compare, and the indicators set beside
// France's as the history holds them, unrounded, the way the library's tests read them.
struct Releve {
    int annee;
    double pibv, idp, inf, tcho, tdex, pib, paoc, dette;
    std::array<double, NbCompares> compares;
};

// A measure taken in year `an`; a share of GDP is a share of the baseline's GDP that year.
using Choc = std::function<void(int an, double pibDeLAnnee)>;

std::optional<std::vector<Releve>> Jouer(const QString& depart, uint64_t graine, int annees, bool indexer,
                                         const Choc& choc, QString& erreur,
                                         const std::vector<Releve>* base = nullptr) {
    if (!FixerGraine(graine)) {
        erreur = QStringLiteral("la bibliothèque ne sait pas fixer la graine");
        return std::nullopt;
    }
    if (!DepuisSonDossier(depart, ReprendrePartie)) {
        erreur = QStringLiteral("impossible de charger « %1 »").arg(depart);
        return std::nullopt;
    }
    LireModele();
    std::vector<Releve> releves;
    for (int an = 0; an < annees; ++an) {
        if (indexer)
            Indexer();
        if (choc)
            choc(an, base && an < static_cast<int>(base->size()) ? (*base)[static_cast<size_t>(an)].pib
                                                                 : NombreBibliothequeA(nom::pib, 1));
        // No export: it is the program's, and would be rewritten and synced every year. No
        // elections either: the responses measure the economy under one government.
        JouerAnnee({}, false);
        Releve r{static_cast<int>(NombreBibliothequeA(nom::annee, 1)),
                 MNombre(nom::pibv),
                 MNombre(nom::idp),
                 MNombre(nom::inf),
                 MNombre(nom::tcho),
                 MNombre(nom::tdex),
                 MNombre(nom::pib),
                 MNombre(nom::paoc),
                 MNombre(nom::Dette),
                 {}};
        for (size_t i = 0; i < NbCompares; ++i)
            r.compares[i] = ValeurIndicateurA(static_cast<int>(Compares[i].indicateur), 1);
        releves.push_back(r);
    }
    return releves;
}

// --- The responses --------------------------------------------------------------------------

// The gaps to the baseline, one column each in the table and the CSV: % for the levels, points
// for the rates, thousands for jobs.
struct Ecart {
    const char* csv;
    QString titre;
    int largeur;
    double (*valeur)(const Releve& x, const Releve& base);
};
enum EcartId { Pib, Prix, Inflation, Chomage, Exterieur, Emplois, Dette };
const std::vector<Ecart>& Ecarts() {
    static const std::vector<Ecart> e = {
        {"pib_volume_pct", "PIB vol.", 9,
         [](const Releve& x, const Releve& b) { return (x.pibv / b.pibv - 1) * 100; }},
        {"prix_pct", "prix", 7, [](const Releve& x, const Releve& b) { return (x.idp / b.idp - 1) * 100; }},
        {"inflation_points", "infl.", 7, [](const Releve& x, const Releve& b) { return x.inf - b.inf; }},
        {"chomage_points", "chômage", 8, [](const Releve& x, const Releve& b) { return x.tcho - b.tcho; }},
        {"solde_ext_points", "ext/PIB", 8, [](const Releve& x, const Releve& b) { return x.tdex - b.tdex; }},
        {"emplois_milliers", "emplois", 8,
         [](const Releve& x, const Releve& b) { return (x.paoc - b.paoc) * 1000; }},
        {"dette_pib_points", "dette", 7,
         [](const Releve& x, const Releve& b) { return (x.dette / x.pib - b.dette / b.pib) * 100; }},
    };
    return e;
}

using Serie = std::vector<Releve>;

// A published range the response must fall in, checked on the line of year `an`.
struct Critere {
    int an;
    QString quoi;
    std::function<double(const Serie& x, const Serie& base)> valeur;
    double min, max;
};

double EcartA(EcartId k, int an, const Serie& x, const Serie& b) {
    return Ecarts()[k].valeur(x[size_t(an - 1)], b[size_t(an - 1)]);
}
Critere Dans(int an, EcartId k, double min, double max) {
    static const char* const quoi[] = {"PIB",     "prix",    "inflation", "chômage",
                                       "ext/PIB", "emplois", "dette/PIB"};
    return {an, QString::fromUtf8(quoi[k]),
            [an, k](const Serie& x, const Serie& b) { return EcartA(k, an, x, b); }, min, max};
}
// The GDP gap at `an` against the first year's: a multiplier that fades keeps the sign and
// shrinks (the ratio of the two, at most 1).
Critere Estompe(int an) {
    return {an, QStringLiteral("PIB / PIB de l'an 1"),
            [an](const Serie& x, const Serie& b) {
                const double un = EcartA(Pib, 1, x, b);
                return std::fabs(un) > 1e-9 ? EcartA(Pib, an, x, b) / un : 0;
            },
            -0.5, 1.0};
}
// Output lost per point of inflation given up, both summed over the first `annees` years (Ball's
// sacrifice ratio, for an episode that ends).
Critere Sacrifice(int annees) {
    return {annees, QStringLiteral("ratio de sacrifice"),
            [annees](const Serie& x, const Serie& b) {
                double perte = 0, desinflation = 0;
                for (int an = 1; an <= annees; ++an) {
                    perte -= EcartA(Pib, an, x, b);
                    desinflation -= EcartA(Inflation, an, x, b);
                }
                return desinflation > 1e-9 ? perte / desinflation : 99.0;
            },
            1, 3};
}

struct Reponse {
    QString nom, source;
    Choc appliquer;
    std::vector<int> ans = {1, 2, 5, 20}; // years after the measure shown
    std::vector<Critere> criteres = {};
};

constexpr double Large = 1e9;

const std::vector<Reponse>& Reponses() {
    static const std::vector<Reponse> r = {
        {"taux d'intérêt +1 point",
         "variantes des modèles français (Mésange, Banque de France, OFCE)",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::tint, MNombre(nom::tint) + 1);
         },
         {1, 2, 5, 20},
         {Dans(2, Pib, -0.5, -0.2), Dans(2, Prix, -Large, 0)}},
        {"taux d'intérêt +3 points pendant 3 ans",
         "Ball (1994) : ratio de sacrifice 1 à 1,5 en moyenne, rarement 3",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::tint, MNombre(nom::tint) + 3);
             else if (an == 3)
                 ChangerLevier(nom::tint, MNombre(nom::tint) - 3);
         },
         {1, 2, 3, 5, 10},
         {Sacrifice(5)}},
        {"dévaluation de 10 %",
         "variantes des modèles français",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::tcc, MNombre(nom::tcc) * 1.1);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, 0.05, 1.5), Dans(2, Prix, 1, 2), Dans(5, Prix, 3, 4.3), Dans(20, Prix, 8, 10),
          Dans(20, Pib, -1.5, 1.5)}},
        {"réévaluation de 10 %",
         "variantes des modèles français : PIB ≈ 0 à long terme",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::tcc, MNombre(nom::tcc) / 1.1);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, -1.5, -0.05), Dans(20, Pib, -1, 1)}},
        // No lasting gain is a long-run claim: thirty years, past the twenty of the others.
        {"dévaluation permanente de 8 % par an",
         "inflation ≈ +8 points, PIB ≈ 0 ; la dette n'est pas effacée par l'inflation",
         [](int, double) { ChangerLevier(nom::tcc, MNombre(nom::tcc) * 1.08); },
         {1, 2, 5, 12, 20, 30},
         {Dans(12, Dette, -5, Large), Dans(20, Inflation, 7, 9.5), Dans(30, Inflation, 7, 9.5),
          Dans(30, Pib, -2.5, 2.5)}},
        {"investissement public +1 % du PIB",
         "variantes des modèles français : plus que les transferts",
         [](int an, double pib) {
             if (an == 0)
                 ChangerLevier(nom::dpin, MNombre(nom::dpin) + 0.01 * pib);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, 0.8, 1.2)}},
        {"transferts aux ménages +1 % du PIB",
         "variantes des modèles français : moins que l'investissement",
         [](int an, double pib) {
             double menages = NombreBibliothequeA(nom::Menages, 1);
             if (an == 0 && menages > 0)
                 ChangerLevier(nom::prestMenage,
                               MNombre(nom::prestMenage) + 0.01 * pib * 1000 / 12 / menages);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, 0.2, 0.8)}},
        {"consommation publique +1 % du PIB",
         "variantes des modèles français (change fixe)",
         [](int an, double pib) {
             if (an == 0)
                 ChangerLevier(nom::dpso, MNombre(nom::dpso) + 0.01 * pib);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, 1.0, 1.2), Dans(1, Chomage, -0.36, -0.2)}},
        {"impôt sur les salaires +2 points",
         "modèles français : multiplicateur d'environ 0,5 qui s'estompe",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::isal, MNombre(nom::isal) + 2);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, -0.6, -0.05), Estompe(5), Estompe(20)}},
        {"cotisations patronales −1 point",
         "variantes des modèles français : emploi en hausse, effet croissant",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::cspa, MNombre(nom::cspa) - 1);
         },
         {1, 2, 5, 20},
         {Dans(5, Pib, 0.1, 0.3), Dans(5, Chomage, -Large, 0)}},
        // A world shock, not a lever: the oil bill half as dear again for one year.
        {"prix de l'énergie importée +50 % pendant un an",
         "choc pétrolier, modèles français : croissance −0,2 à −0,5 point, prix +0,3 à +0,9 %",
         [](int an, double) {
             if (an == 0)
                 ChocEnergie(static_cast<int>(MNombre(nom::annee)), 1.5);
         },
         {1, 2, 5, 20},
         {Dans(1, Pib, -0.5, -0.2), Dans(1, Prix, 0.3, 0.9)}},
        {"SMIC +10 %", "",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::smic, MNombre(nom::smic) * 1.1);
         }},
        {"retraite 2 ans plus tôt", "",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::reta, MNombre(nom::reta) - 2);
         }},
        {"retraite 2 ans plus tard",
         "DG Trésor pour le COR (2016) : PIB +0,7 % par année d'âge à long terme",
         [](int an, double) {
             if (an == 0)
                 ChangerLevier(nom::reta, MNombre(nom::reta) + 2);
         },
         {1, 2, 5, 20},
         {Dans(20, Pib, 1, 1.6), Dans(20, Chomage, -0.3, 0.3)}},
        // The moderation of 1998-2002: the wage rule restrains monthly pay as hours fall.
        {"semaine de 35 heures",
         "évaluations de 1998-2002 : 250 000 à 400 000 emplois",
         [](int, double) { ChangerLevier(nom::dht, 35.0); },
         {1, 2, 5, 20},
         {Dans(2, Pib, -1, 0.5), Dans(5, Pib, -1, 0.5), Dans(5, Prix, -Large, 2),
          Dans(5, Emplois, 250, 400)}},
        // Monthly pay kept whole: the SMIC raised by the hours cut, as the monthly guarantee of 1998
        // did for the minimum wage, and the rest of the scale with it.
        {"35 heures, paye mensuelle gardée",
         "Crépon et Kramarz (2002) : sans modération, pas d'emplois gagnés",
         [](int, double) {
             // The SMIC raised each year by as much as the hours worked will fall: at most 5 % a
             // year towards what the legal week allows.
             const double emplois = MNombre(nom::paoc),
                          heures = emplois > 0 ? MNombre(nom::dft) * 1000 / emplois : 0;
             const double visees = std::max(catalogue::HeuresAnnuelles(35.0, MNombre(nom::nsv)),
                                            (1 - catalogue::VariationHeuresMax) * heures);
             ChangerLevier(nom::dht, 35.0);
             if (heures > 0 && visees < heures)
                 ChangerLevier(nom::smic, MNombre(nom::smic) * heures / visees);
         },
         {1, 2, 5, 20},
         {Dans(5, Emplois, -Large, 50)}},
    };
    return r;
}

constexpr int LargeurNom = 38;

QString Intervalle(double min, double max) {
    auto t = [](double x) { return QString::number(x, 'f', 2); };
    if (min <= -Large)
        return QStringLiteral("≤ %1").arg(t(max));
    if (max >= Large)
        return QStringLiteral("≥ %1").arg(t(min));
    return QStringLiteral("%1 à %2").arg(t(min), t(max));
}

bool ImprimerChocs(QTextStream& sortie, const QString& depart, uint64_t graine, bool csv, QString& erreur) {
    int annees = 0;
    for (const Reponse& r : Reponses())
        annees = std::max(annees, r.ans.back());
    auto base = Jouer(depart, graine, annees, true, nullptr, erreur);
    if (!base)
        return false;
    if (csv) {
        sortie << "choc;annee";
        for (const Ecart& e : Ecarts())
            sortie << ';' << e.csv;
        sortie << ";critere;valeur;fourchette;dedans\n";
    } else {
        sortie
            << QStringLiteral("Écarts au compte central indexé (graine %1)\n").arg(graine)
            << QStringLiteral("%1 %2").arg(QStringLiteral("choc"), -LargeurNom).arg(QStringLiteral("an"), 2);
        for (const Ecart& e : Ecarts())
            sortie << ' ' << QStringLiteral("%1").arg(e.titre, e.largeur);
        sortie << QStringLiteral("  fourchette publiée : valeur, dedans ou hors\n");
    }
    int tenus = 0, comptes = 0;
    for (const Reponse& r : Reponses()) {
        auto m = Jouer(depart, graine, r.ans.back(), true, r.appliquer, erreur, &*base);
        if (!m)
            return false;
        for (int an : r.ans) {
            const Releve &b = (*base)[size_t(an - 1)], &x = (*m)[size_t(an - 1)];
            const bool premier = an == r.ans.front();
            std::vector<const Critere*> ici;
            for (const Critere& c : r.criteres)
                if (c.an == an)
                    ici.push_back(&c);
            auto verdict = [&](const Critere& c, double& v) {
                v = c.valeur(*m, *base);
                const bool dedans = v >= c.min && v <= c.max;
                ++comptes;
                tenus += dedans;
                return dedans;
            };
            if (csv) {
                // One line per range checked, or one without when the year has none.
                auto debut = [&] {
                    sortie << r.nom << ';' << an;
                    for (const Ecart& e : Ecarts())
                        sortie << ';' << Texte(e.valeur(x, b));
                };
                if (ici.empty()) {
                    debut();
                    sortie << ";;;;\n";
                }
                for (const Critere* c : ici) {
                    double v = 0;
                    const bool dedans = verdict(*c, v);
                    debut();
                    sortie << ';' << c->quoi << ';' << Texte(v) << ';' << Intervalle(c->min, c->max) << ';'
                           << (dedans ? 1 : 0) << '\n';
                }
                continue;
            }
            sortie << QStringLiteral("%1 %2").arg(premier ? r.nom : QString(), -LargeurNom).arg(an, 2);
            for (const Ecart& e : Ecarts())
                sortie << ' ' << QStringLiteral("%1").arg(Texte(e.valeur(x, b)), e.largeur);
            QStringList l;
            for (const Critere* c : ici) {
                double v = 0;
                const bool dedans = verdict(*c, v);
                l << QStringLiteral("%1 %2 : %3 %4")
                         .arg(c->quoi, Intervalle(c->min, c->max), Texte(v),
                              dedans ? QStringLiteral("dedans") : QStringLiteral("HORS"));
            }
            sortie << "  " << l.join(QStringLiteral(" ; "));
            if (premier && !r.source.isEmpty())
                sortie << (l.isEmpty() ? QString() : QStringLiteral("  ")) << '(' << r.source << ')';
            sortie << '\n';
        }
    }
    if (!csv)
        sortie << QStringLiteral("%1 fourchettes sur %2 tenues\n").arg(tenus).arg(comptes);
    return true;
}

// --- Beside France ----------------------------------------------------------------------------

// The two paths of a new game left to itself: levers as a new game leaves them, and the budget
// indexed as the responses' baseline has it.
struct Chemin {
    QString titre;
    const char* csv;
    bool indexe;
};
const std::vector<Chemin>& Chemins() {
    static const std::vector<Chemin> c = {{QStringLiteral("intacts"), "intacts", false},
                                          {QStringLiteral("indexé"), "indexe", true}};
    return c;
}

constexpr int Premiere = 1; // the fit leaves out the year the game starts from

bool ImprimerFrance(QTextStream& sortie, const QString& depart, bool csv, QString& erreur) {
    using catalogue::France;
    constexpr int annees = static_cast<int>(catalogue::NbAnneesFrance);
    // moyennes[chemin][year][indicator], over the seeds
    std::vector<std::array<std::array<double, NbCompares>, catalogue::NbAnneesFrance>> moyennes(
        Chemins().size());
    for (size_t c = 0; c < Chemins().size(); ++c)
        for (uint64_t graine = 1; graine <= catalogue::GrainesFrance; ++graine) {
            auto releves = Jouer(depart, graine, annees, Chemins()[c].indexe, nullptr, erreur);
            if (!releves)
                return false;
            for (size_t a = 0; a < catalogue::NbAnneesFrance; ++a) {
                // A saved game of another year has nothing to set beside the record: the responses
                // from it stand alone.
                if ((*releves)[a].annee != France[a].annee) {
                    std::fprintf(
                        stderr, "quorvale-sim : %s\n",
                        QStringLiteral("« %1 » ne part pas de %2 : pas de comparaison avec la France")
                            .arg(depart)
                            .arg(catalogue::PremiereAnneeFrance)
                            .toUtf8()
                            .constData());
                    return true;
                }
                for (size_t i = 0; i < NbCompares; ++i)
                    moyennes[c][a][i] += (*releves)[a].compares[i] / catalogue::GrainesFrance;
            }
        }

    const int premiere = France[Premiere].annee, derniere = France[annees - 1].annee;
    auto titre = [](size_t i) {
        return QString::fromUtf8(FichesIndicateurs[size_t(Compares[i].indicateur)].onglet).remove('&');
    };
    // The row's cells: per indicator, each path then France (empty on the RMSE row).
    auto cellules = [&](auto&& chemin, auto&& france) {
        QStringList l;
        for (size_t i = 0; i < NbCompares; ++i) {
            for (size_t c = 0; c < Chemins().size(); ++c)
                l << chemin(c, i);
            l << france(i);
        }
        return l;
    };
    constexpr int LargeurLibelle = 17, Largeur = 7, Marge = 3;
    auto ligne = [&](const QString& libelle, const QStringList& l) {
        if (csv) {
            sortie << libelle << ';' << l.join(';') << '\n';
            return;
        }
        QString t = QStringLiteral("%1").arg(libelle, -LargeurLibelle);
        for (qsizetype j = 0; j < l.size(); ++j)
            t += QString(j % qsizetype(Chemins().size() + 1) == 0 ? Marge : 1, ' ') +
                 QStringLiteral("%1").arg(l[j], Largeur);
        while (t.endsWith(' '))
            t.chop(1);
        sortie << t << '\n';
    };

    if (csv) {
        QStringList noms = cellules(
            [&](size_t c, size_t i) {
                return QStringLiteral("%1_%2").arg(IndicateursCsv[size_t(Compares[i].indicateur)],
                                                   Chemins()[c].csv);
            },
            [&](size_t i) {
                return QStringLiteral("%1_france").arg(IndicateursCsv[size_t(Compares[i].indicateur)]);
            });
        ligne(QStringLiteral("annee"), noms);
    } else {
        sortie << QStringLiteral(
                      "\nLeviers intacts et budget indexé à côté de la France, %1 à %2 (moyennes des "
                      "graines 1 à %3)\n")
                      .arg(premiere)
                      .arg(derniere)
                      .arg(catalogue::GrainesFrance);
        const int groupe = int(Chemins().size() + 1) * (Largeur + 1) - 1;
        QString t(LargeurLibelle, ' ');
        for (size_t i = 0; i < NbCompares; ++i)
            t += QString(Marge, ' ') + QStringLiteral("%1").arg(titre(i), -groupe);
        sortie << t.trimmed().prepend(QString(LargeurLibelle + Marge, ' ')) << '\n';
        ligne(QStringLiteral("année"), cellules([&](size_t c, size_t) { return Chemins()[c].titre; },
                                                [](size_t) { return QStringLiteral("France"); }));
    }
    for (int a = Premiere; a < annees; ++a)
        ligne(QString::number(France[a].annee),
              cellules([&](size_t c, size_t i) { return Texte(moyennes[c][size_t(a)][i]); },
                       [&](size_t i) { return Texte(France[a].*Compares[i].releve); }));
    // Root mean square over the years shown, as the library's tests measure it.
    ligne(csv ? QStringLiteral("ecart_quadratique") : QStringLiteral("écart quadratique"),
          cellules(
              [&](size_t c, size_t i) {
                  double carres = 0;
                  for (int a = Premiere; a < annees; ++a) {
                      const double d = moyennes[c][size_t(a)][i] - France[a].*Compares[i].releve;
                      carres += d * d / (annees - Premiere);
                  }
                  return Texte(std::sqrt(carres));
              },
              [](size_t) { return QString(); }));
    // ... and how far it may go, which the tests hold it to.
    ligne(csv ? QStringLiteral("ecart_quadratique_au_plus") : QStringLiteral("au plus"),
          cellules([](size_t, size_t) { return Texte(catalogue::EcartQuadratiqueMax); },
                   [](size_t) { return QString(); }));
    return true;
}

} // namespace

bool ImprimerReponses(QTextStream& sortie, const QString& depart, uint64_t graine, bool csv,
                      QString& erreur) {
    return ImprimerChocs(sortie, depart, graine, csv, erreur) && ImprimerFrance(sortie, depart, csv, erreur);
}

QString AideReponses() {
    // "1, 2, 5 et 20"
    auto liste = [](const std::vector<int>& ans) {
        QStringList l;
        for (int an : ans)
            l << QString::number(an);
        const QString dernier = l.takeLast();
        return l.isEmpty() ? dernier : l.join(", ") + QStringLiteral(" et ") + dernier;
    };
    const std::vector<int> ans = Reponse{}.ans;
    QString autres;
    for (const Reponse& r : Reponses())
        if (r.ans != ans)
            autres += QStringLiteral(" (%1 ans pour « %2 »)").arg(liste(r.ans), r.nom);
    return QStringLiteral("réponses types du modèle (taux, dévaluations, investissement public, transferts, "
                          "impôts et cotisations, choc de l'énergie importée, SMIC, retraite, semaine de "
                          "travail) : écarts au compte central indexé après %1 ans%2, chacun à côté de la "
                          "fourchette publiée qui s'y lit, dedans ou hors, graine de « -g » (1 par défaut) ; "
                          "puis, à côté de la France de %3 "
                          "à %4, les parties aux leviers intacts et au budget indexé, moyennes des graines 1 "
                          "à %5 quelle que soit « -g », et leur écart quadratique")
        .arg(liste(ans), autres)
        .arg(catalogue::France[Premiere].annee)
        .arg(catalogue::France[catalogue::NbAnneesFrance - 1].annee)
        .arg(catalogue::GrainesFrance);
}
