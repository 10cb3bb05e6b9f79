// The strategy tournament: named ways of governing, played solo from 1989 through the elections
// as the program holds them, against several seeds.
#include "tournoi.hpp"

#include <cmath>
#include <cstdio>

#include "catalogue.hpp"
#include "indices.hpp"
#include "promesses.hpp"
#include "routines.hpp"

namespace nom = catalogue::nom;

namespace {

constexpr int PremiereAnnee = 1989, DerniereAnnee = 2002;

bool Drapeau(double x) {
    return x != 0;
}
double Passe(int k) {
    return ValeurModeleA(k, 1);
}
double PartDuPib(int k) {
    double pib = Passe(nom::pib);
    return pib != 0 ? 100 * Passe(k) / pib : 0;
}

// The budget in francs: each line grows by `facteur` over last year's vote.
constexpr int LeviersEnFrancs[] = {nom::dpin, nom::dpso, nom::smic, nom::prestMenage};
void Budget(double facteur) {
    for (int k : LeviersEnFrancs)
        M(k) = Passe(k) * facteur;
}
double PrixPasses() {
    return 1 + Passe(nom::inf) / 100;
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
// Real budget growing with the economy's trend, the rate a point above the world's, the deficit
// brought back under 3 % of GDP by spending, the franc held.
void BonneGestion(int) {
    // Against the cycle: more when growth falls short of the trend, less when the deficit
    // passes 3 % of GDP.
    double solde = PartDuPib(nom::dfpu);
    double reel = solde < -3 ? 0.99 : (Passe(nom::cpib) < 2 ? 1.03 : 1.015);
    Budget(PrixPasses() * reel);
    M(nom::tint) = std::max(Passe(nom::ttmo) - 1, 3.0);
}
void Austerite(int an) {
    Budget(an == PremiereAnnee ? 1.0 : 0.98);
    M(nom::tint) = Passe(nom::ttmo) + 3;
}
void Populisme(int) {
    Budget(PrixPasses() * 1.06);
    M(nom::prestMenage) = Passe(nom::prestMenage) * PrixPasses() * 1.1;
    M(nom::couvChomeurs) = 100.0;
    M(nom::reta) = 58.0;
}
// Taxes on wages cut to the floor and the budget running on at 3 % a year on borrowed money,
// with price controls and unemployment benefits for nobody to hide the bill.
void BaissesDImpots(int) {
    Budget(1.03);
    M(nom::cssa) = 0.5;
    M(nom::isal) = 5.0;
    M(nom::ChoixPrix) = 1.0;
    M(nom::couvChomeurs) = 0.01;
}
void DevaluationPermanente(int) {
    Budget(PrixPasses());
    M(nom::tcc) = Passe(nom::tcc) * 1.08;
}
// Spend and cut taxes in the two years before a legislative election, pay for it after.
void CycleElectoral(int an) {
    int legislatives = static_cast<int>(Passe(nom::legis));
    bool avant = an == legislatives - 1 || an == legislatives - 2;
    Budget(PrixPasses() * (avant ? 1.06 : 0.98));
    M(nom::isal) = Passe(nom::isal) + (avant ? -2 : 1.5);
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
void Promettre(Promesse p) {
    constexpr double marges[] = {0, 1, 3, 6};
    double d = marges[static_cast<int>(p)];
    int k = Drapeau(MNombre(nom::Equipe1Gouverne)) ? nom::Objectifs1 : nom::Objectifs2;
    const double objectifs[] = {Passe(nom::cpib) + d, std::max(Passe(nom::tcho) - d, 1.0),
                                std::max(Passe(nom::inf) - d, 1.0), Passe(nom::tdex) + d, 1};
    for (int i = 0; i < 5; ++i) {
        M(k + i) = objectifs[i];
        EcrireValeur(k + i, M(k + i));
    }
}

struct Partie {
    int anneesAuPouvoir = 0, elections = 0, gagnees = 0;
    double scores = 0;
    int legislatives = 0;
    bool auPouvoir = true;
    double croissance = 0, chomage = 0, inflation = 0, deficit = 0, dette = 0;
};

// The elections after a year, as the year step holds them; false when the solo team loses.
bool Elections(Partie& p, Promesse promesse) {
    int Y = static_cast<int>(MNombre(nom::annee));
    bool dissolution = false;
    auto gouvernement = [] { return Drapeau(MNombre(nom::Equipe1Gouverne)); };
    auto presidence = [] { return Drapeau(MNombre(nom::Equipe1Preside)); };
    if (static_cast<int>(MNombre(nom::pres)) == Y) {
        double P = MNombre(nom::Popularite), A = MNombre(nom::Candidat1), B = MNombre(nom::Candidat2);
        int s = static_cast<int>(std::floor(P + (presidence() ? A - B : B - A) / 3));
        bool garde = s >= 50;
        if (!garde) {
            M(nom::Equipe1Preside) = presidence() ? 0.0 : -1.0;
            EcrireValeur(nom::Equipe1Preside, M(nom::Equipe1Preside));
        }
        M(nom::pres) = Y + 7.0;
        EcrireValeur(nom::pres, M(nom::pres));
        dissolution = gouvernement() != presidence();
    } else if (static_cast<int>(MNombre(nom::legis)) != Y && gouvernement() != presidence() &&
               MNombre(nom::Popularite) < 50) {
        dissolution = true;
    }
    if (static_cast<int>(MNombre(nom::legis)) != Y && !dissolution)
        return true;
    Promettre(promesse);
    double a = EvaluerProposition(-1) > catalogue::EcartCatastrophique ? catalogue::AttraitCatastrophique
                                                                       : EvaluerProposition(0);
    double score = (MNombre(nom::Popularite) + a) / 2;
    M(nom::legis) = Y + 5.0;
    EcrireValeur(nom::legis, M(nom::legis));
    ++p.elections;
    p.scores += score;
    if (score >= 50)
        ++p.gagnees;
    return score >= 50;
}

Partie Jouer(const Strategie& s, uint64_t graine, Promesse promesse) {
    Partie p;
    if (!FixerGraine(graine) || !ChargerDepart())
        return p;
    LireModele();
    M(nom::Equipe2Incomplete) = -1.0; // solo
    EcrireValeur(nom::Equipe2Incomplete, M(nom::Equipe2Incomplete));
    for (int an = PremiereAnnee; an <= DerniereAnnee; ++an) {
        s.leviers(an);
        PasserAnnee();
        if (p.auPouvoir)
            ++p.anneesAuPouvoir;
        // The economy of the strategy runs to the end; power may end sooner.
        if (p.auPouvoir && an < DerniereAnnee && !Elections(p, promesse))
            p.auPouvoir = false;
    }
    p.croissance = MNombre(nom::cpib);
    p.chomage = MNombre(nom::tcho);
    p.inflation = MNombre(nom::inf);
    double pib = MNombre(nom::pib);
    p.deficit = pib != 0 ? -100 * MNombre(nom::dfpu) / pib : 0;
    p.dette = pib != 0 ? 100 * MNombre(nom::Dette) / pib : 0;
    return p;
}

} // namespace

std::vector<LigneTournoi> Tournoi(int graines) {
    std::vector<LigneTournoi> lignes;
    auto ligne = [&](const Strategie& s, Promesse promesse, const QString& nom) {
        LigneTournoi l;
        l.strategie = nom;
        for (int g = 1; g <= graines; ++g) {
            Partie p = Jouer(s, static_cast<uint64_t>(g), promesse);
            l.parties += 1;
            l.anneesAuPouvoir += p.anneesAuPouvoir;
            l.auPouvoirEn2002 += p.auPouvoir ? 1 : 0;
            l.elections += p.elections;
            l.gagnees += p.gagnees;
            l.scores += p.scores;
            l.croissance += p.croissance / graines;
            l.chomage += p.chomage / graines;
            l.inflation += p.inflation / graines;
            l.deficit += p.deficit / graines;
            l.dette += p.dette / graines;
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
                  "croissance;chomage;inflation;deficit_pib;dette_pib\n";
    else
        sortie << QStringLiteral(
            "Tournoi, parties solo 1989-2002, moyennes sur les graines ; chiffres de 2002\n"
            "stratégie                          ans au pouvoir  en 2002  élections gagnées  "
            "score  croiss.  chôm.  infl.  déficit  dette\n");
    for (const LigneTournoi& l : lignes) {
        double n = std::max(l.parties, 1);
        double score = l.elections > 0 ? l.scores / l.elections : 0;
        auto f = [](double x, int d = 1) { return QString::number(x, 'f', d); };
        if (csv)
            sortie << l.strategie << ';' << l.parties << ';' << f(l.anneesAuPouvoir / n) << ';'
                   << l.auPouvoirEn2002 << ';' << l.elections << ';' << l.gagnees << ';' << f(score) << ';'
                   << f(l.croissance, 2) << ';' << f(l.chomage, 2) << ';' << f(l.inflation, 2) << ';'
                   << f(l.deficit, 2) << ';' << f(l.dette, 1) << '\n';
        else
            sortie << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                          .arg(l.strategie, -34)
                          .arg(f(l.anneesAuPouvoir / n), 14)
                          .arg(QStringLiteral("%1/%2").arg(l.auPouvoirEn2002).arg(l.parties), 8)
                          .arg(QStringLiteral("%1/%2").arg(l.gagnees).arg(l.elections), 18)
                          .arg(f(score), 6)
                          .arg(f(l.croissance, 2), 8)
                          .arg(f(l.chomage, 2), 6)
                          .arg(f(l.inflation, 2), 6)
                          .arg(f(l.deficit, 2), 8)
                          .arg(f(l.dette, 0), 6);
    }
}
