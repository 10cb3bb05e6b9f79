// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy tournament: named ways of governing, played solo from 1989 through the elections
// as the program holds them, against several seeds.
#include "tournoi.hpp"

#include <cmath>
#include <cstdio>

#include "budget.hpp"
#include "catalogue.hpp"
#include "indices.hpp"
#include "partie.hpp"
#include "promesses.hpp"
#include "routines.hpp"

namespace {

constexpr int PremiereAnnee = PremiereAnneeSolo;

double Passe(int k) {
    return NombreBibliothequeA(k, 1);
}
double PartDuPib(int k) {
    double pib = Passe(nom::pib);
    return pib != 0 ? 100 * Passe(k) / pib : 0;
}

// Each strategy sets the year's levers from what the mirror holds; `an` is the year governed.
struct Strategie {
    const char* nom;
    void (*leviers)(int an);
};

void Intacts(int) {}
void BudgetIndexe(int) {
    Budget(PrixPasses());
}
// Real budget growing with the economy's trend, the rate a point below the world's, the deficit
// brought back under 3 % of GDP by spending, the franc held.
void BonneGestion(int) {
    // Against the cycle: more when growth falls short of the trend, less when the deficit
    // passes 3 % of GDP.
    double solde = PartDuPib(nom::dfpu);
    double reel = solde < -3 ? 0.99 : (Passe(nom::cpib) < 2 ? 1.03 : 1.015);
    Budget(PrixPasses() * reel);
    ChangerLevier(nom::tint, std::max(Passe(nom::ttmo) - 1, 3.0));
}
void Austerite(int an) {
    Budget(an == PremiereAnnee ? 1.0 : 0.98);
    ChangerLevier(nom::tint, Passe(nom::ttmo) + 3);
}
void Populisme(int) {
    Budget(PrixPasses() * 1.06);
    ChangerLevier(nom::prestMenage, Passe(nom::prestMenage) * PrixPasses() * 1.1);
    ChangerLevier(nom::couvChomeurs, 100.0);
    ChangerLevier(nom::reta, 58.0);
}
// Taxes on wages cut to the floor and the budget running on at 3 % a year on borrowed money,
// with price controls and unemployment benefits for nobody to hide the bill.
void BaissesDImpots(int) {
    Budget(1.03);
    ChangerLevier(nom::cssa, 0.5);
    ChangerLevier(nom::isal, 5.0);
    ChangerLevier(nom::ChoixPrix, 1.0);
    ChangerLevier(nom::couvChomeurs, 0.01);
}
void DevaluationPermanente(int) {
    Budget(PrixPasses());
    ChangerLevier(nom::tcc, Passe(nom::tcc) * 1.08);
}
// Spend and cut taxes in the two years before a legislative election, pay for it after.
void CycleElectoral(int an) {
    int legislatives = static_cast<int>(Passe(nom::legis));
    bool avant = an == legislatives - 1 || an == legislatives - 2;
    Budget(PrixPasses() * (avant ? 1.06 : 0.98));
    ChangerLevier(nom::isal, Passe(nom::isal) + (avant ? -2 : 1.5));
}

constexpr Strategie Strategies[] = {
    {"leviers intacts", Intacts},
    {"budget indexé", BudgetIndexe},
    {"bonne gestion", BonneGestion},
    {"austérité", Austerite},
    {"dépenses populistes", Populisme},
    {"baisses d'impôts à crédit", BaissesDImpots},
    {"dévaluation permanente", DevaluationPermanente},
    {"cycle électoral", CycleElectoral},
};

// What the governing team promises at a legislative election: the record it has (last year's
// results), a little more, more than is believed, or far more than anyone believes.
enum class Promesse { Bilan, UnPeuPlus, Trop, BienPlus };
constexpr double Marges[] = {0, 1, 3, 6};

} // namespace

std::vector<LigneTournoi> Tournoi(int graines) {
    std::vector<LigneTournoi> lignes;
    auto ligne = [&](const Strategie& s, Promesse promesse, const QString& nom) {
        LigneTournoi l;
        l.strategie = nom;
        for (int g = 1; g <= graines; ++g) {
            const PartieSolo p = JouerSolo(static_cast<uint64_t>(g), s.leviers,
                                           PromessesAmeliorees(Marges[static_cast<int>(promesse)]));
            l.parties += 1;
            l.anneesAuPouvoir += p.anneesAuPouvoir;
            l.auPouvoirEn2002 += p.auPouvoir ? 1 : 0;
            l.elections += p.elections;
            l.gagnees += p.gagnees;
            l.scores += p.scores;
            l.legislatives += p.legislatives;
            l.croissance += p.fin2002.croissance / graines;
            l.chomage += p.fin2002.chomage / graines;
            l.inflation += p.fin2002.inflation / graines;
            l.deficit += p.fin2002.deficit / graines;
            l.dette += p.fin2002.dette / graines;
            l.popularite1993 += p.popularite1993 / graines;
        }
        lignes.push_back(l);
    };
    for (const Strategie& s : Strategies)
        ligne(s, Promesse::Bilan, QString::fromUtf8(s.nom));
    // Good governance again, promising more than its record.
    ligne(Strategies[2], Promesse::UnPeuPlus, QStringLiteral("bonne gestion, promet un peu plus"));
    ligne(Strategies[2], Promesse::Trop, QStringLiteral("bonne gestion, promet trop"));
    ligne(Strategies[2], Promesse::BienPlus, QStringLiteral("bonne gestion, promet bien plus"));
    return lignes;
}

void ImprimerTournoi(QTextStream& sortie, const std::vector<LigneTournoi>& lignes, bool csv) {
    if (csv)
        sortie << "strategie;parties;annees_au_pouvoir;au_pouvoir_en_2002;elections;gagnees;score_moyen;"
                  "croissance;chomage;inflation;deficit_pib;dette_pib;popularite_1993\n";
    else
        sortie << QStringLiteral(
            "Tournoi, parties solo 1989-2002, moyennes sur les graines ; chiffres de 2002\n"
            "stratégie                          ans au pouvoir  en 2002  élections gagnées  "
            "score  croiss.  chôm.  infl.  déficit  dette  pop.93\n");
    for (const LigneTournoi& l : lignes) {
        double n = std::max(l.parties, 1);
        double score = l.legislatives > 0 ? l.scores / l.legislatives : 0;
        auto f = [](double x, int d = 1) { return QString::number(x, 'f', d); };
        if (csv)
            sortie << l.strategie << ';' << l.parties << ';' << f(l.anneesAuPouvoir / n) << ';'
                   << l.auPouvoirEn2002 << ';' << l.elections << ';' << l.gagnees << ';' << f(score) << ';'
                   << f(l.croissance, 2) << ';' << f(l.chomage, 2) << ';' << f(l.inflation, 2) << ';'
                   << f(l.deficit, 2) << ';' << f(l.dette, 1) << ';' << f(l.popularite1993) << '\n';
        else
            sortie << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11\n")
                          .arg(l.strategie, -34)
                          .arg(f(l.anneesAuPouvoir / n), 14)
                          .arg(QStringLiteral("%1/%2").arg(l.auPouvoirEn2002).arg(l.parties), 8)
                          .arg(QStringLiteral("%1/%2").arg(l.gagnees).arg(l.elections), 18)
                          .arg(f(score), 6)
                          .arg(f(l.croissance, 2), 8)
                          .arg(f(l.chomage, 2), 6)
                          .arg(f(l.inflation, 2), 6)
                          .arg(f(l.deficit, 2), 8)
                          .arg(f(l.dette, 0), 6)
                          .arg(f(l.popularite1993), 7);
    }
}
