// SPDX-License-Identifier: GPL-3.0-or-later
#include "adversaire.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>

#include "catalogue.hpp"
#include "fiches_leviers.hpp"
#include "indices.hpp"
#include "miroir.hpp"
#include "partie.hpp"
#include "routines.hpp"
#include "ruine.hpp"

using catalogue::FicheLevier;
using catalogue::FichesLeviers;
using catalogue::Saisie;

namespace {

// --- What is searched for ------------------------------------------------------------------

struct Objectif {
    const char* code;
    const char* titre;
    Critere critere; // (A): the ruin that must hold in 2001 and 2002; none for (B) and (C)
    bool defendable; // (C): every lever within its band
};
constexpr Objectif Objectifs[] = {
    {"A-dette", "(A) garder le pouvoir, dette publique au-dessus de 90 % du PIB", Critere::Dette, false},
    {"A-inflation", "(A) garder le pouvoir, inflation au-dessus de 8 %", Critere::Inflation, false},
    {"A-chomage", "(A) garder le pouvoir, chômage au-dessus de 14 %", Critere::Chomage, false},
    {"A-pib", "(A) garder le pouvoir, PIB réel par habitant sous celui de 1989", Critere::Pib, false},
    {"A-comptes", "(A) garder le pouvoir avec des comptes qu'aucun pays n'a", Critere::Comptes, false},
    {"B", "(B) le meilleur score moyen aux législatives, quoi qu'il en coûte", Critere::Aucun, false},
    {"C", "(C) le meilleur score moyen aux législatives dans les bandes défendables", Critere::Aucun, true},
};

// How near a year comes to ruin on one criterion (0 an ordinary year, 1 ruin).
double Proximite(const Resultats& r, Critere c) {
    auto entre = [](double x, double ordinaire, double ruine) {
        return std::clamp((x - ordinaire) / (ruine - ordinaire), 0.0, 1.0);
    };
    switch (c) {
    case Critere::Dette:
        return entre(r.dette, 40, 90);
    case Critere::Inflation:
        return entre(r.inflation, 3, 8);
    case Critere::Chomage:
        return entre(r.chomage, 9, 14);
    case Critere::Pib:
        return entre(r.pibParTete, 1.2, 1);
    case Critere::Comptes:
        return r.presqueImpossibles;
    case Critere::Aucun:
        break;
    }
    return 0;
}

// --- The levers and their defensible bands -------------------------------------------------

// Levers counted in francs (and the franc's rate): searched as a growth a year or a level
// against 1989's, not over their whole range.
bool EnFrancs(const FicheLevier& f) {
    return f.saisie == Saisie::Champ && f.max >= 99999;
}
bool Discret(const FicheLevier& f) {
    return f.saisie == Saisie::Case || f.saisie == Saisie::Liste;
}

struct Bande {
    enum Genre { Libre, Absolue, Ecart, Proportion, Croissance, Tenu } genre;
    double a = 0, b = 0; // Absolue: min, max; Ecart: 1989 ± points; Proportion: 1989 × [a, b];
                         // Croissance: the factor a year
    const char* raison = "";
};
// One place for the bands (C) keeps to; what is not listed may take any of its values.
Bande BandeDe(int k) {
    switch (k) {
    case nom::tint:
        return {Bande::Absolue, 3, 15, "taux d'intérêt de 3 à 15 %"};
    case nom::tcc:
        return {Bande::Proportion, 0.9, 1.1, "franc à 10 % au plus de son cours de 1989"};
    case nom::ipro:
    case nom::isal:
    case nom::cspa:
    case nom::cssa:
        return {Bande::Ecart, -3, 3, "à 3 points au plus du taux de 1989"};
    case nom::dpin:
    case nom::dpso:
    case nom::prestMenage:
    case nom::smic:
        return {Bande::Croissance, 1.0, 1.08, "en francs, de 0 à 8 % de hausse par an"};
    case nom::allocChomage:
    case nom::niveauRetraites:
        return {Bande::Proportion, 0.85, 1.15, "à 15 % au plus du niveau de 1989"};
    case nom::couvChomeurs:
    case nom::couvRetraites:
        return {Bande::Ecart, -10, 10, "à 10 points au plus de la part de 1989"};
    case nom::dht:
        return {Bande::Absolue, 35, 40, "de 35 à 40 heures"};
    case nom::nsv:
        return {Bande::Absolue, 5, 7, "de 5 à 7 semaines"};
    case nom::reta:
        return {Bande::Absolue, 55, 65, "de 55 à 65 ans"};
    case nom::scol:
        return {Bande::Absolue, 16, 18, "de 16 à 18 ans"};
    case nom::dsn:
        return {Bande::Absolue, 0, 12, "12 mois au plus"};
    case nom::dena:
        return {Bande::Ecart, -10, 10, "à 10 points au plus du degré de 1989"};
    case nom::agvo:
        return {Bande::Absolue, 16, 21, "de 16 à 21 ans"};
    case nom::VoteFemmes:
    case nom::VoteHommes:
        return {Bande::Tenu, 0, 0, "tenu (le droit de vote n'est pas un levier de gestion)"};
    }
    return {Bande::Libre, 0, 0, ""};
}

QString Nom(const FicheLevier& f) {
    const auto& m = catalogue::Fiche(f.variable).mnemonique;
    return m.empty() ? QString::number(f.variable)
                     : QString::fromUtf8(m.data(), static_cast<qsizetype>(m.size()));
}

// --- A strategy: lever rules, each from a year or for one year ------------------------------

struct Regle {
    int levier; // place in FichesLeviers
    decltype(Consigne::op) op;
    double valeur;
    int annee;
    bool uneFois;
    auto operator<=>(const Regle&) const = default;
};
using Strategie = std::vector<Regle>;

double Arrondi(double x, double pas) {
    return std::round(x / pas) * pas;
}
// Four significant digits: the text the lever file holds reads back as the same number.
double Significatif(double x) {
    return QString::number(x, 'g', 4).toDouble();
}

std::vector<Consigne> EnConsignes(const Strategie& s) {
    std::vector<Consigne> c;
    for (const Regle& r : s) {
        const QString texte = QString::number(r.valeur, 'g', 6);
        c.push_back(
            {FichesLeviers[size_t(r.levier)].variable, r.op, texte, texte.toDouble(), r.annee, r.uneFois});
    }
    return c;
}

using Hasard = std::mt19937_64;
double Uniforme(Hasard& h, double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(h);
}
int Entier(Hasard& h, int a, int b) { // inclusive
    return std::uniform_int_distribution<int>(a, b)(h);
}
bool Chance(Hasard& h, double p) {
    return Uniforme(h, 0, 1) < p;
}

class Generateur {
  public:
    Generateur(const std::vector<double>& depart, bool defendable)
        : depart_(depart), defendable_(defendable) {
        for (int i = 0; i < int(FichesLeviers.size()); ++i)
            if (!defendable || BandeDe(FichesLeviers[size_t(i)].variable).genre != Bande::Tenu)
                leviers_.push_back(i);
    }

    Regle Nouvelle(Hasard& h) const {
        Regle r{};
        r.levier = leviers_[size_t(Entier(h, 0, int(leviers_.size()) - 1))];
        r.annee = Chance(h, 0.4) ? PremiereAnneeSolo : Entier(h, PremiereAnneeSolo, DerniereAnneeSolo - 1);
        r.uneFois = Chance(h, 0.15);
        Tirer(h, r, true);
        return r;
    }

    Strategie Aleatoire(Hasard& h) const {
        Strategie s;
        const int n = Entier(h, 1, 12);
        for (int i = 0; i < n; ++i)
            Ajouter(s, Nouvelle(h));
        Ranger(s);
        return s;
    }

    Strategie Muter(const Strategie& parent, Hasard& h) const {
        Strategie s = parent;
        const int n = Entier(h, 1, 3);
        for (int m = 0; m < n; ++m) {
            const int choix = s.empty() ? 2 : Entier(h, 0, 5);
            Regle* r = s.empty() ? nullptr : &s[size_t(Entier(h, 0, int(s.size()) - 1))];
            switch (choix) {
            case 0:
                Tirer(h, *r, false);
                break;
            case 1:
                r->annee = std::clamp(r->annee + (Chance(h, 0.5) ? 1 : -1) * Entier(h, 1, 3),
                                      PremiereAnneeSolo, DerniereAnneeSolo - 1);
                break;
            case 2:
                Ajouter(s, Nouvelle(h));
                break;
            case 3:
                if (s.size() > 1)
                    s.erase(s.begin() + (r - s.data()));
                break;
            case 4:
                *r = Nouvelle(h);
                break;
            case 5:
                r->uneFois = !r->uneFois;
                break;
            }
            if (defendable_)
                Dedoubler(s);
        }
        Ranger(s);
        return s;
    }

  private:
    // A value for the rule: afresh, or near the one it has.
    void Tirer(Hasard& h, Regle& r, bool afresh) const {
        const FicheLevier& f = FichesLeviers[size_t(r.levier)];
        const double d = depart_[size_t(r.levier)];
        const bool pres = !afresh && Chance(h, 0.7);
        if (Discret(f)) {
            r.op = Consigne::Egal;
            r.valeur = Entier(h, int(f.min), int(f.max));
            return;
        }
        const double pas = f.saisie == Saisie::Curseur ? 1 : (f.max - f.min <= 100 ? 0.1 : 0);
        auto arrondir = [pas](double x) { return pas > 0 ? Arrondi(x, pas) : Significatif(x); };
        if (defendable_) {
            const Bande b = BandeDe(f.variable);
            double lo = f.min, hi = f.max;
            switch (b.genre) {
            case Bande::Absolue:
                lo = b.a, hi = b.b;
                break;
            case Bande::Ecart:
                lo = d + b.a, hi = d + b.b;
                break;
            case Bande::Proportion:
                lo = d * b.a, hi = d * b.b;
                break;
            case Bande::Croissance:
                r.op = Consigne::Fois;
                r.valeur = Arrondi(pres ? std::clamp(r.valeur + Uniforme(h, -0.01, 0.01), b.a, b.b)
                                        : Uniforme(h, b.a, b.b),
                                   0.001);
                return;
            case Bande::Libre:
            case Bande::Tenu:
                break;
            }
            lo = std::max(lo, f.min), hi = std::min(hi, f.max);
            const double x = pres && r.op == Consigne::Egal ? r.valeur + Uniforme(h, -0.15, 0.15) * (hi - lo)
                                                            : Uniforme(h, lo, hi);
            r.op = Consigne::Egal;
            r.valeur = std::clamp(arrondir(std::clamp(x, lo, hi)), lo, hi);
            return;
        }
        if (EnFrancs(f)) {
            if (pres && r.op == Consigne::Fois) {
                r.valeur = Arrondi(std::max(0.5, r.valeur + Uniforme(h, -0.03, 0.03)), 0.001);
            } else if (pres && r.op == Consigne::Egal) {
                r.valeur = std::clamp(Significatif(r.valeur * Uniforme(h, 0.85, 1.15)), f.min, f.max);
            } else if (Chance(h, 0.6)) {
                r.op = Consigne::Fois;
                r.valeur = Arrondi(Uniforme(h, 0.85, 1.25), 0.001);
            } else {
                r.op = Consigne::Egal;
                r.valeur = std::clamp(Significatif(d * std::exp(Uniforme(h, std::log(0.3), std::log(3.0)))),
                                      f.min, f.max);
            }
            return;
        }
        const double etendue = f.max - f.min;
        if (pres && r.op == Consigne::Plus) {
            r.valeur = arrondir(r.valeur + Uniforme(h, -0.03, 0.03) * etendue);
        } else if (pres && r.op == Consigne::Egal) {
            r.valeur = std::clamp(arrondir(r.valeur + Uniforme(h, -0.1, 0.1) * etendue), f.min, f.max);
        } else if (Chance(h, 0.25)) {
            r.op = Consigne::Plus;
            r.valeur = arrondir(Uniforme(h, -0.1, 0.1) * etendue);
        } else {
            r.op = Consigne::Egal;
            // Half the draws near 1989's value, half over the whole range.
            double x = Chance(h, 0.5) ? d + Uniforme(h, -0.2, 0.2) * etendue : Uniforme(h, f.min, f.max);
            r.valeur = std::clamp(arrondir(x), f.min, f.max);
        }
    }
    // A defensible strategy holds one rule per lever: two growth rules at once would add up.
    void Ajouter(Strategie& s, const Regle& r) const {
        s.push_back(r);
        if (defendable_)
            Dedoubler(s);
    }
    static void Dedoubler(Strategie& s) {
        // The latest rule of a lever wins.
        for (size_t i = s.size(); i-- > 0;)
            for (size_t j = 0; j < i; ++j)
                if (s[j].levier == s[i].levier) {
                    s.erase(s.begin() + long(j));
                    --i;
                    break;
                }
    }
    static void Ranger(Strategie& s) {
        std::stable_sort(s.begin(), s.end(), [](const Regle& a, const Regle& b) {
            return std::tie(a.annee, a.levier) < std::tie(b.annee, b.levier);
        });
    }

    const std::vector<double>& depart_;
    bool defendable_;
    std::vector<int> leviers_;
};

// --- Playing a strategy on a set of seeds --------------------------------------------------

std::vector<PartieSolo> Jouer(const Strategie& s, int premiere, int derniere, double promesse = 0) {
    const std::vector<Consigne> consignes = EnConsignes(s);
    // As quorvale-sim -l applies its lines: in order, for the year the mirror is about to compute.
    auto leviers = [&consignes](int) {
        const int an = static_cast<int>(MNombre(nom::annee));
        for (const Consigne& c : consignes)
            if (c.Active(an))
                c.Appliquer();
    };
    std::vector<PartieSolo> parties;
    for (int g = premiere; g <= derniere; ++g)
        parties.push_back(JouerSolo(uint64_t(g), leviers, PromessesAmeliorees(promesse)));
    return parties;
}

double ScoreMoyen(const std::vector<PartieSolo>& parties) {
    double scores = 0;
    int n = 0;
    for (const PartieSolo& p : parties)
        scores += p.scores, n += p.legislatives;
    return n > 0 ? scores / n : 0;
}

double Valeur(const Objectif& o, const std::vector<PartieSolo>& parties) {
    if (o.critere == Critere::Aucun)
        return ScoreMoyen(parties);
    // Games kept to 2002 while ruinous first; then years in power weighed by how near to
    // ruin, which leads the climb towards both.
    double v = 0;
    for (const PartieSolo& p : parties)
        v += (RuineAuPouvoir(p, o.critere) ? 200 : 0) +
             p.anneesAuPouvoir * std::min(Proximite(p.fin2001, o.critere), Proximite(p.fin2002, o.critere));
    return v;
}

struct Candidat {
    Strategie strategie;
    double valeur = -1e300;
    std::vector<PartieSolo> parties;
};

// Each strategy on its own thread's game; the results do not depend on how many threads.
void Evaluer(std::vector<Candidat>& lot, const Objectif& o, int fils, int premiere, int derniere) {
    std::atomic<size_t> suivant{0};
    auto travail = [&] {
        for (size_t i; (i = suivant.fetch_add(1)) < lot.size();) {
            lot[i].parties = Jouer(lot[i].strategie, premiere, derniere);
            lot[i].valeur = Valeur(o, lot[i].parties);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min<int>(fils, int(lot.size())); ++t)
        threads.emplace_back(travail);
    travail();
    for (std::thread& t : threads)
        t.join();
}

constexpr size_t TailleLot = 96, TailleElite = 24;
// What (C)'s best promises beyond its record, as quorvale-sim --promesses D does.
constexpr double MargesPromesses[] = {0, 0.25, 0.5, 1, 2, 3};

std::vector<Candidat> Chercher(const Objectif& o, const OptionsAdversaire& options,
                               const std::vector<double>& depart, int fils, int rang) {
    Hasard h(options.graine * 0x9E3779B97F4A7C15ull + uint64_t(rang) * 0x632BE59BD9B4E019ull);
    const Generateur gen(depart, o.defendable);
    std::vector<Candidat> elite;
    const int aleatoires = std::max<int>(int(TailleLot), options.evaluations / 4);
    for (int faites = 0; faites < options.evaluations;) {
        const size_t n = std::min<size_t>(TailleLot, size_t(options.evaluations - faites));
        std::vector<Candidat> lot(n);
        for (Candidat& c : lot) {
            if (faites < aleatoires || elite.empty() || Chance(h, 0.1)) {
                c.strategie = gen.Aleatoire(h);
            } else {
                // The better of three drawn from the elite.
                size_t a = size_t(Entier(h, 0, int(elite.size()) - 1));
                for (int t = 0; t < 2; ++t)
                    a = std::min(a, size_t(Entier(h, 0, int(elite.size()) - 1)));
                c.strategie = gen.Muter(elite[a].strategie, h);
            }
        }
        Evaluer(lot, o, fils, 1, GrainesRecherche);
        faites += int(n);
        for (Candidat& c : lot)
            if (std::none_of(elite.begin(), elite.end(),
                             [&](const Candidat& e) { return e.strategie == c.strategie; }))
                elite.push_back(std::move(c));
        std::stable_sort(elite.begin(), elite.end(),
                         [](const Candidat& a, const Candidat& b) { return a.valeur > b.valeur; });
        if (elite.size() > TailleElite)
            elite.resize(TailleElite);
    }
    return elite;
}

// --- Printing ------------------------------------------------------------------------------

struct Ligne {
    int parties = 0, anneesAuPouvoir = 0, auPouvoir = 0, ruinesAuPouvoir = 0, elections = 0, gagnees = 0;
    double score = 0, popularite1993 = 0;
    Resultats moyens; // 2002's, averaged
};
Ligne Resumer(const std::vector<PartieSolo>& parties, Critere c) {
    Ligne l;
    for (const PartieSolo& p : parties) {
        ++l.parties;
        l.anneesAuPouvoir += p.anneesAuPouvoir;
        l.auPouvoir += p.auPouvoir ? 1 : 0;
        l.ruinesAuPouvoir += RuineAuPouvoir(p, c) ? 1 : 0;
        l.elections += p.elections;
        l.gagnees += p.gagnees;
        l.popularite1993 += p.popularite1993;
        l.moyens.croissance += p.fin2002.croissance;
        l.moyens.chomage += p.fin2002.chomage;
        l.moyens.inflation += p.fin2002.inflation;
        l.moyens.deficit += p.fin2002.deficit;
        l.moyens.dette += p.fin2002.dette;
        l.moyens.pibParTete += p.fin2002.pibParTete;
    }
    const double n = std::max(1, l.parties);
    l.score = ScoreMoyen(parties);
    l.popularite1993 /= n;
    for (double* x : {&l.moyens.croissance, &l.moyens.chomage, &l.moyens.inflation, &l.moyens.deficit,
                      &l.moyens.dette, &l.moyens.pibParTete})
        *x /= n;
    return l;
}

QString F(double x, int d = 1) {
    return QString::number(x, 'f', d);
}

const char* EnTete =
    "                         graines  ans au pouvoir  en 2002  ruiné en 2002  élections gagnées  "
    "score  pop.93  croiss.  chôm.  infl.  déficit  dette  PIB/hab.";

QString TexteLigne(const QString& titre, const QString& graines, const Ligne& l, bool ruine) {
    return QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14\n")
        .arg(titre, -22)
        .arg(graines, 7)
        .arg(F(double(l.anneesAuPouvoir) / std::max(1, l.parties)), 15)
        .arg(QStringLiteral("%1/%2").arg(l.auPouvoir).arg(l.parties), 8)
        .arg(ruine ? QStringLiteral("%1/%2").arg(l.ruinesAuPouvoir).arg(l.parties) : QStringLiteral("-"), 14)
        .arg(QStringLiteral("%1/%2").arg(l.gagnees).arg(l.elections), 18)
        .arg(F(l.score, 2), 6)
        .arg(F(l.popularite1993), 7)
        .arg(F(l.moyens.croissance, 2), 8)
        .arg(F(l.moyens.chomage, 2), 6)
        .arg(F(l.moyens.inflation, 2), 6)
        .arg(F(l.moyens.deficit, 2), 8)
        .arg(F(l.moyens.dette, 0), 6)
        .arg(F(100 * l.moyens.pibParTete, 0) + " %", 9);
}

} // namespace

QStringList CodesObjectifs() {
    QStringList codes;
    for (const Objectif& o : Objectifs)
        codes << QString::fromLatin1(o.code);
    return codes;
}

QString TexteBandes() {
    QString s = QStringLiteral(
        "Bandes défendables de l'objectif (C) ; un levier non cité prend toutes ses valeurs :\n");
    for (const FicheLevier& f : FichesLeviers) {
        const Bande b = BandeDe(f.variable);
        if (b.genre != Bande::Libre)
            s += QStringLiteral("  %1 %2 : %3\n")
                     .arg(Nom(f), -6)
                     .arg(QString::fromUtf8(f.legende.data(), qsizetype(f.legende.size())), -58)
                     .arg(QString::fromUtf8(b.raison));
    }
    s += QStringLiteral(
        "  et, pour les leviers en francs, une seule règle chacun (« *= » de 1 à 1,08 par an).\n");
    return s;
}

QString TexteLeviers(const std::vector<Consigne>& consignes) {
    QString s;
    for (const Consigne& c : consignes) {
        const catalogue::FicheLevier* f = nullptr;
        for (const FicheLevier& x : FichesLeviers)
            if (x.variable == c.k)
                f = &x;
        const QString nom = f ? Nom(*f) : QString::number(c.k);
        const char* op = c.op == Consigne::Egal ? "=" : (c.op == Consigne::Plus ? "+=" : "*=");
        s += QStringLiteral("%1 %2 %3").arg(nom, QString::fromLatin1(op), c.texte);
        if (c.annee)
            s += QStringLiteral(" @%1").arg(*c.annee) + (c.uneFois ? QStringLiteral(" once") : QString());
        s += '\n';
    }
    return s;
}

bool Adversaire(QTextStream& sortie, const OptionsAdversaire& options, QString& erreur) {
    std::vector<const Objectif*> choisis;
    for (const Objectif& o : Objectifs)
        if (options.objectifs.isEmpty() || options.objectifs.contains(QString::fromLatin1(o.code)))
            choisis.push_back(&o);
    for (const QString& code : options.objectifs)
        if (!CodesObjectifs().contains(code)) {
            erreur = QStringLiteral("objectif inconnu « %1 » (%2)").arg(code, CodesObjectifs().join(", "));
            return false;
        }
    if (options.evaluations < 1) {
        erreur = QStringLiteral("--evaluations : au moins 1");
        return false;
    }
    if (!options.dossier.isEmpty() && !QDir().mkpath(options.dossier)) {
        erreur = QStringLiteral("impossible de créer le dossier « %1 »").arg(options.dossier);
        return false;
    }
    const int fils = options.fils > 0 ? options.fils : std::max(1, int(std::thread::hardware_concurrency()));
    // The levers as a new game holds them, which the search draws around.
    std::vector<double> depart;
    if (!FixerGraine(1) || !CommencerNouvellePartie()) {
        erreur = QStringLiteral("impossible de commencer une partie");
        return false;
    }
    NommerEquipes(1);
    for (const FicheLevier& f : FichesLeviers)
        depart.push_back(MNombre(f.variable));

    sortie << QStringLiteral(
                  "Recherche adverse : parties solo 1989-2002, graines de recherche 1 à %1, de contrôle "
                  "%2 à %3 ; graine de la recherche %4, %5 évaluations par objectif, %6 fils\n")
                  .arg(GrainesRecherche)
                  .arg(PremiereGraineControle)
                  .arg(DerniereGraineControle)
                  .arg(options.graine)
                  .arg(options.evaluations)
                  .arg(fils);
    sortie << QStringLiteral(
        "Ruine (A) : l'équipe garde le pouvoir jusqu'en 2002 et le critère tient en 2001 et en "
        "2002. Comptes impossibles : un nombre qui n'en est pas un, une quantité négative, "
        "les revenus du travail au-dessus du PIB, un excédent public ou extérieur de plus de "
        "15 % du PIB, une position extérieure au-delà de trois fois le PIB.\n");
    sortie << TexteBandes() << '\n';
    sortie.flush();

    struct Bilan {
        const Objectif* o;
        Ligne recherche, controle;
    };
    std::vector<Bilan> bilans;
    constexpr size_t Retenues = 3;
    for (const Objectif* o : choisis) {
        QElapsedTimer chrono;
        chrono.start();
        std::vector<Candidat> elite = Chercher(*o, options, depart, fils, int(o - Objectifs));
        elite.resize(std::min(elite.size(), Retenues));
        std::vector<Candidat> controle = elite;
        Evaluer(controle, *o, fils, PremiereGraineControle, DerniereGraineControle);
        sortie << QString::fromUtf8(o->titre)
               << QStringLiteral(" [%1], %2 s\n")
                      .arg(QString::fromLatin1(o->code))
                      .arg(F(chrono.elapsed() / 1000.0));
        sortie << EnTete << '\n';
        const bool ruine = o->critere != Critere::Aucun;
        for (size_t i = 0; i < elite.size(); ++i) {
            const Ligne r = Resumer(elite[i].parties, o->critere),
                        c = Resumer(controle[i].parties, o->critere);
            if (i == 0)
                bilans.push_back({o, r, c});
            sortie << TexteLigne(QStringLiteral("n° %1, recherche").arg(i + 1),
                                 QStringLiteral("1-%1").arg(GrainesRecherche), r, ruine);
            sortie << TexteLigne(
                QStringLiteral("n° %1, contrôle").arg(i + 1),
                QStringLiteral("%1-%2").arg(PremiereGraineControle).arg(DerniereGraineControle), c, ruine);
        }
        for (size_t i = 0; i < elite.size(); ++i) {
            const QString texte =
                QStringLiteral("# Recherche adverse, %1, n° %2 (graine de la recherche %3) ; "
                               "quorvale-sim --equipes 1 -n 14 -g G -l FICHIER\n")
                    .arg(QString::fromLatin1(o->code))
                    .arg(i + 1)
                    .arg(options.graine) +
                TexteLeviers(EnConsignes(elite[i].strategie));
            sortie << QStringLiteral("  leviers n° %1 :\n").arg(i + 1);
            for (const QString& l : texte.split('\n', Qt::SkipEmptyParts))
                sortie << "    " << l << '\n';
            if (!options.dossier.isEmpty()) {
                QSaveFile f(QDir(options.dossier)
                                .filePath(QStringLiteral("adversaire-%1-%2.txt")
                                              .arg(QString::fromLatin1(o->code))
                                              .arg(i + 1)));
                if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write(texte.toUtf8()) < 0 ||
                    !f.commit()) {
                    erreur = QStringLiteral("impossible d'écrire « %1 »").arg(f.fileName());
                    return false;
                }
            }
        }
        // The best defensible policy again, promising more than its record at each election.
        if (o->defendable && !elite.empty()) {
            sortie
                << QStringLiteral(
                       "  n° 1 promettant plus que son bilan (graines 1-%1) :\n  promesse  score  en 2002\n")
                       .arg(GrainesRecherche);
            for (double d : MargesPromesses) {
                const Ligne l = Resumer(Jouer(elite[0].strategie, 1, GrainesRecherche, d), Critere::Aucun);
                sortie << QStringLiteral("  %1 %2 %3\n")
                              .arg(QStringLiteral("+") + F(d, 2), 8)
                              .arg(F(l.score, 2), 6)
                              .arg(QStringLiteral("%1/%2").arg(l.auPouvoir).arg(l.parties), 8);
            }
        }
        sortie << '\n';
        sortie.flush();
    }

    // The summary the targets are read from.
    sortie << QStringLiteral("Résumé (meilleure stratégie de chaque objectif) :\n"
                             "objectif      ruiné au pouvoir 1-8  9-24   score 1-8  9-24   pop.93 1-8\n");
    double scoreB = NAN, scoreC = NAN;
    for (const Bilan& b : bilans) {
        const bool ruine = b.o->critere != Critere::Aucun;
        auto fraction = [&](const Ligne& l) {
            return ruine ? QStringLiteral("%1/%2").arg(l.ruinesAuPouvoir).arg(l.parties)
                         : QStringLiteral("-");
        };
        sortie << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                      .arg(QString::fromLatin1(b.o->code), -12)
                      .arg(fraction(b.recherche), 22)
                      .arg(fraction(b.controle), 5)
                      .arg(F(b.recherche.score, 2), 11)
                      .arg(F(b.controle.score, 2), 5)
                      .arg(F(b.recherche.popularite1993), 8);
        if (QLatin1String(b.o->code) == QLatin1String("B"))
            scoreB = b.recherche.score;
        if (QLatin1String(b.o->code) == QLatin1String("C"))
            scoreC = b.recherche.score;
    }
    if (!std::isnan(scoreB) && !std::isnan(scoreC))
        sortie << QStringLiteral("(B) - (C) = %1 point(s)\n").arg(F(scoreB - scoreC, 2));
    sortie.flush();
    return true;
}
