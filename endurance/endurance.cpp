// SPDX-License-Identifier: GPL-3.0-or-later
// Endurance run: many games with random valid levers, played by the game's own rules (its
// elections at their dates, dissolutions, defeats) through the program's model layer, so the
// entry points see the program's order, with saves and reloads on the way. Prints what was played and
// every fault seen; exits non-zero on the first kind of fault.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bibliotheque_liee.hpp"
#include "bornes.hpp"
#include "catalogue.hpp"
#include "deroulement.hpp"
#include "hasard.hpp"
#include "indices.hpp"
#include "leviers.hpp"
#include "miroir.hpp"
#include "noms_fichiers.hpp"
#include "presse.hpp"
#include "quorvale.h"
#include "routines.hpp"

namespace fs = std::filesystem;

namespace {

struct Bilan {
    long parties = 0, annees = 0, sauvegardes = 0, rechargements = 0, reactions = 0;
    long echecs = 0;
    long legislatives = 0, presidentielles = 0, dissolutions = 0, defaites = 0, dictatures = 0;
};

std::string Lire(int k, int p) {
    char tampon[QUORVALE_TAILLE_TAMPON];
    GetQuorvale(static_cast<int16_t>(k), static_cast<int16_t>(p), tampon);
    return tampon;
}

// The whole state as the program's mirror reads it after a year.
std::vector<std::string> ToutLire() {
    std::vector<std::string> v;
    v.reserve(catalogue::NbVariables * 14 + 16);
    for (int k = 0; k < catalogue::NbVariables; ++k)
        for (int p = 0; p < 14; ++p)
            v.push_back(Lire(k, p));
    const int n = GetNbReac();
    v.push_back(std::to_string(n));
    for (int i = 1; i <= n; ++i)
        v.push_back(std::to_string(GetReacNb(static_cast<int16_t>(i))));
    return v;
}

// The library's numbers, read as it writes them whatever the locale.
double Nombre(const std::string& t) {
    double x = 0;
    std::from_chars(t.data(), t.data() + t.size(), x);
    return x;
}

bool ReactionDuCatalogue(int r) {
    return catalogue::NumeroReactionValide(r);
}

// A number as the pages send it: the player's own decimal comma now and then.
std::string Texte(double x, std::mt19937_64& g) {
    char tampon[64];
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, 2);
    std::string s(tampon, fin);
    if (g() % 4 == 0)
        for (char& c : s)
            if (c == '.')
                c = ',';
    return s;
}

// One year's levers, typed as a player types them: mostly moves around the current
// value, sometimes anywhere in the range.
void ChoisirLeviers(std::mt19937_64& g, bool extreme) {
    std::uniform_real_distribution<double> u(0, 1);
    for (const auto& p : catalogue::Plages()) {
        double x;
        if (p.items > 0 || (p.min == 0 && p.max == 1 && p.fraction == catalogue::Fraction::Aucune)) {
            x = p.min + static_cast<double>(g() % static_cast<uint64_t>(p.max - p.min + 1));
        } else if (extreme || u(g) < 0.05) {
            x = p.min + u(g) * (catalogue::MaxRecu(p) - p.min);
        } else {
            x = std::clamp(MNombre(p.variable) * (0.9 + 0.2 * u(g)), p.min, p.max);
        }
        ChangerLevier(p.variable, QString::fromStdString(Texte(x, g)));
    }
    // Both rights to vote gone end the game: seldom, not one year in four.
    if (MNombre(nom::VoteHommes) == 0 && MNombre(nom::VoteFemmes) == 0 && g() % 50 != 0)
        ChangerLevier(nom::VoteHommes, 1.0);
}

void Faute(Bilan& b, const char* quoi, long partie, int annee) {
    ++b.echecs;
    if (b.echecs <= 20)
        std::fprintf(stderr, "partie %ld, année %d : %s\n", partie, annee, quoi);
}

// Promises anywhere around the fields' ranges, beyond them now and then: the vote bounds them.
Promettre PromessesAuHasard(std::mt19937_64& g) {
    return [&g](const OuvertureLegislatives&) {
        std::array<Promesses, 2> p;
        for (Promesses& e : p) {
            for (QString& o : e.objectifs)
                o = QString::fromStdString(Texte(-15 + 50.0 * double(g() % 1000) / 1000, g));
            e.maintien = g() % 2;
        }
        return p;
    };
}

void JouerPartie(long numero, int annees, uint64_t graine, Bilan& b) {
    std::mt19937_64 g(graine * 1000003 + static_cast<uint64_t>(numero));
    GraineQuorvale(g());
    GrainerHasard(g());
    if (!CommencerNouvellePartie())
        return Faute(b, "nouvelle partie refusée", numero, 0);
    // One game in four played alone: its defeat ends it.
    NouvellesEquipes equipes;
    equipes.noms[0] = {PresidentParDefaut, PremierParDefaut};
    if (numero % 4 != 1)
        equipes.noms[1] = {QStringLiteral("Lestrade"), QStringLiteral("Brunoy")};
    FormerEquipes(equipes);
    LireModele();
    const bool extreme = numero % 3 == 0;
    const Promettre promettre = PromessesAuHasard(g);
    for (int an = 0; an < annees && Journal().fin == FinPartie::EnCours; ++an) {
        ChoisirLeviers(g, extreme);
        const AnneeValidee annee = JouerAnnee();
        for (const ElectionTenue& e : JouerElections(annee, promettre).tenues) {
            const bool legislatives = e.type == TypeElection::Legislatives;
            ++(legislatives ? b.legislatives : b.presidentielles);
            if (legislatives && e.annonce != LegislativesPrevues)
                ++b.dissolutions;
            if (!std::isfinite(e.score))
                Faute(b, "score non fini", numero, an);
        }
        b.defaites += Journal().fin == FinPartie::DefaiteSolo;
        b.dictatures += Journal().fin == FinPartie::FinDeLaDemocratie;
        auto etat = ToutLire();
        ++b.annees;
        for (int k = 0; k < catalogue::NbVariables; ++k) {
            if (catalogue::Fiche(k).genre == catalogue::Genre::Texte)
                continue;
            const std::string& t = etat[static_cast<size_t>(k) * 14];
            double x = Nombre(t);
            if (!std::isfinite(x) || t.find_first_of("ni") != std::string::npos)
                Faute(b, ("valeur non finie, variable " + std::to_string(k)).c_str(), numero, an);
        }
        for (int i = 1; i <= GetNbReac(); ++i) {
            ++b.reactions;
            if (!ReactionDuCatalogue(GetReacNb(static_cast<int16_t>(i))))
                Faute(b, "réaction hors du catalogue", numero, an);
        }
        if (an % 5 == 4) {
            ++b.sauvegardes;
            if (SauveQuorvale("endurance.qvr") != 1) {
                Faute(b, "sauvegarde refusée", numero, an);
                continue;
            }
            ++b.rechargements;
            if (ChargeQuorvale("endurance.qvr") != 1)
                Faute(b, "rechargement refusé", numero, an);
            else if (ToutLire() != etat)
                Faute(b, "partie rechargée différente", numero, an);
            LireModele();
        }
    }
    ++b.parties;
}

std::string Contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Essais {
    long essais = 0, pertes = 0, refus = 0;
};

// A save killed at a random moment: the game under its name is the old one or the new one,
// never a mixture, and always loads.
Essais Coupures(long n, uint64_t graine) {
    Essais r;
    std::mt19937_64 g(graine);
    GraineQuorvale(graine);
    ChargeQuorvale(catalogue::FichierDepart);
    // The kills spread over a few saves' time, whatever this machine's speed.
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        SauveQuorvale("partie.qvr");
    const auto cycle =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0) / 5;
    for (long i = 0; i < n; ++i) {
        const std::string avant = Contenu("partie.qvr");
        pid_t pid = ::fork();
        if (pid == 0) {
            for (int j = 0;; ++j) {
                SetQuorvale(nom::tint, 0, std::to_string(1 + j % 90).c_str());
                if (j % 8 == 7)
                    ModelesQuorvale();
                SauveQuorvale("partie.qvr");
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(g() % static_cast<uint64_t>(4 * cycle.count() + 1)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ++r.essais;
        const std::string apres = Contenu("partie.qvr");
        if (apres != avant && ChargeQuorvale("partie.qvr") != 1)
            ++r.pertes;
        else if (apres == avant)
            ++r.refus; // killed before its first rename
    }
    return r;
}

// A full disk: a small memory file system where one can be mounted, otherwise a file-size limit.
Essais DisquePlein(long n, uint64_t graine, bool& tmpfs) {
    Essais r;
    std::mt19937_64 g(graine);
    const fs::path point = fs::current_path() / "plein";
    fs::create_directories(point);
    tmpfs = ::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=1m") == 0;
    fs::current_path(point);
    GraineQuorvale(graine);
    ChargeQuorvale(catalogue::FichierDepart);
    const bool premiere = SauveQuorvale("partie.qvr") == 1;
    // Fills what is left of the file system; its size then tells how much was free.
    auto remplir = [] {
        std::ofstream("bourre", std::ios::binary | std::ios::app) << std::string(1 << 20, 'x');
        std::error_code ec;
        return fs::file_size("bourre", ec);
    };
    uintmax_t bourre = tmpfs && premiere ? remplir() : 0;
    auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit normale{};
    ::getrlimit(RLIMIT_FSIZE, &normale);
    for (long i = 0; i < n; ++i) {
        const std::string avant = Contenu("partie.qvr");
        rlimit limite = normale;
        if (tmpfs) {
            // Free between nothing and twice a game's size: some saves fit, most do not.
            std::error_code ec;
            const uintmax_t libere = std::min<uintmax_t>(bourre, g() % (2 * avant.size() + 1));
            fs::resize_file("bourre", bourre - libere, ec);
        } else {
            limite.rlim_cur = g() % (avant.size() + 1);
            ::setrlimit(RLIMIT_FSIZE, &limite);
        }
        ModelesQuorvale();
        const int16_t ok = SauveQuorvale("partie.qvr");
        ::setrlimit(RLIMIT_FSIZE, &normale);
        ++r.essais;
        const std::string apres = Contenu("partie.qvr");
        if (ok != 1) {
            ++r.refus;
            if (apres != avant)
                ++r.pertes;
        } else if (ChargeQuorvale("partie.qvr") != 1) {
            ++r.pertes;
        }
        if (tmpfs)
            bourre = remplir();
    }
    std::signal(SIGXFSZ, signal);
    fs::current_path(point.parent_path());
    if (tmpfs)
        ::umount(point.c_str());
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Joue des parties au hasard par les points d'entrée de la bibliothèque.");
    options.addHelpOption();
    QCommandLineOption parties({"p", "parties"}, "Nombre de parties (1000).", "n", "1000");
    QCommandLineOption annees({"a", "annees"}, "Années par partie (30).", "n", "30");
    QCommandLineOption graine({"g", "graine"}, "Graine (1).", "n", "1");
    QCommandLineOption dossier({"d", "dossier"}, "Dossier de jeu (un dossier temporaire).", "chemin");
    QCommandLineOption coupures("coupures", "Tue autant de sauvegardes en cours et vérifie la partie.", "n");
    QCommandLineOption plein("disque-plein", "Sauve autant de fois sur un disque plein.", "n");
    options.addOptions({parties, annees, graine, dossier, coupures, plein});
    options.process(app);

    fs::path jeu = options.isSet(dossier)
                       ? fs::path(options.value(dossier).toStdString())
                       : fs::temp_directory_path() / ("quorvale-endurance-" + std::to_string(::getpid()));
    fs::create_directories(jeu);
    fs::current_path(jeu);

    if (options.isSet(coupures) || options.isSet(plein)) {
        bool tmpfs = false;
        const bool tuer = options.isSet(coupures);
        Essais r =
            tuer ? Coupures(options.value(coupures).toLong(), options.value(graine).toULongLong())
                 : DisquePlein(options.value(plein).toLong(), options.value(graine).toULongLong(), tmpfs);
        std::printf("%s;essais;sauvegardes refusées ou non faites;parties perdues\n%s;%ld;%ld;%ld\n",
                    "épreuve",
                    tuer    ? "processus tué"
                    : tmpfs ? "disque plein (tmpfs)"
                            : "disque plein (limite de taille)",
                    r.essais, r.refus, r.pertes);
        if (!options.isSet(dossier))
            fs::remove_all(jeu);
        return r.pertes == 0 ? 0 : 1;
    }

    LierBibliotheque();
    Bilan b;
    const long n = options.value(parties).toLong();
    const int a = options.value(annees).toInt();
    const uint64_t s = options.value(graine).toULongLong();
    for (long i = 0; i < n; ++i)
        JouerPartie(i, a, s, b);
    std::printf("parties;années;sauvegardes;rechargements;réactions;législatives;dont dissolutions;"
                "présidentielles;défaites en solitaire;fins de la démocratie;fautes\n"
                "%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld;%ld\n",
                b.parties, b.annees, b.sauvegardes, b.rechargements, b.reactions, b.legislatives,
                b.dissolutions, b.presidentielles, b.defaites, b.dictatures, b.echecs);
    if (!options.isSet(dossier))
        fs::remove_all(jeu);
    return b.echecs == 0 && b.parties == n ? 0 : 1;
}
