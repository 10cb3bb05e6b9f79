// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs that once crashed, aborted or damaged a game, each kept as a case.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dossier_de_jeu.hpp"
#include "entrees.hpp"
#include "familles.hpp"
#include "fichiers.hpp"
#include "interne.hpp"
#include "quorvale.h"

namespace fs = std::filesystem;
using namespace qv;

namespace {

// A process id that no process holds any more.
pid_t PidMort() {
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

class Defauts : public DossierDeJeu {
  protected:
    void SetUp() override {
        DossierDeJeu::SetUp();
        GraineQuorvale(99);
    }
};

} // namespace

TEST_F(Defauts, AHugeVariableIndexIsRefusedNotTakenAsZero) {
    // The game folder's copy is read before the shipped one.
    fs::copy_file(fs::path(QUORVALE_FIXTURES) / "index_enorme.dta", "standard.dta");
    EXPECT_EQ(ChargeQuorvale("standard.dta"), 0);
    EXPECT_FALSE(LireEtat(Contenu("standard.dta")).has_value());
}

TEST_F(Defauts, AnUnreadableRecordIsADamagedRecord) {
    fs::create_directory("records.dat");
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ModelesQuorvale();
    EXPECT_EQ(Lire(65), "1990");
    EXPECT_TRUE(fs::is_directory("records.dat"));
}

TEST_F(Defauts, FilesAreSizedBeforeTheyAreRead) {
    // Sparse: a gigabyte that costs no disk.
    for (const char* nom : {"records.dat", "enorme.qvr"}) {
        std::ofstream(nom).close();
        fs::resize_file(nom, 1ull << 30);
    }
    EXPECT_FALSE(LireFichierBorne("enorme.qvr", TailleMaxEtat));
    EXPECT_EQ(ChargeQuorvale("enorme.qvr"), 0);
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ModelesQuorvale();
    EXPECT_EQ(Lire(65), "1990");
    // A pipe under a game's name would block a reader for ever.
    ASSERT_EQ(::mkfifo("tube.qvr", 0600), 0);
    EXPECT_EQ(ChargeQuorvale("tube.qvr"), 0);
}

TEST_F(Defauts, InterruptedSavesLeaveNoTemporaryBehind) {
    const std::string mort = std::to_string(PidMort());
    // A kill may cut a save, a record or an export anywhere, even before its first byte.
    const std::pair<std::string, std::string> restes[] = {
        {"partie.qvr.tmp" + mort, "QUORVALE PARTIE 2\nv 0 - 1"},
        {".qv" + mort + ".tmp", "QUORVALE PAR"},
        {".qv" + mort + "-3.tmp", ""},
        {"records.dat.tmp" + mort, "QUORVALE RECORD 1\n87"},
        {".qv" + mort + ".tmp.", "x"}, // not ours: kept below
    };
    // Another game running in the same folder, files that only look like ours, and a player's
    // own file under the name of an old temporary.
    const std::pair<std::string, std::string> gardes[] = {
        {".qv" + std::to_string(::getppid()) + ".tmp", "QUORVALE PARTIE 2\n"},
        {"notes.tmp" + mort, "QUORVALE PARTIE 2\n"},
        {"partie.qvr.tmpx", "QUORVALE PARTIE 2\n"},
        {"notes.qvr.tmp" + mort, "mes notes de la partie"},
        {".qv" + mort + "-x.tmp", ""},
    };
    for (const auto& [f, texte] : restes)
        Ecrire(f, texte);
    for (const auto& [f, texte] : gardes)
        Ecrire(f, texte);
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    for (size_t i = 0; i + 1 < std::size(restes); ++i)
        EXPECT_FALSE(fs::exists(restes[i].first)) << restes[i].first;
    for (const auto& [f, texte] : gardes)
        EXPECT_EQ(Contenu(f), texte) << f;
    EXPECT_TRUE(fs::exists(restes[std::size(restes) - 1].first));
}

TEST_F(Defauts, TheCleanUpNeverFollowsALink) {
    const std::string mort = std::to_string(PidMort());
    fs::create_directory("jeu");
    Ecrire("victime", "QUORVALE PARTIE 2\nà garder");
    fs::create_symlink("../victime", "jeu/.qv" + mort + ".tmp");
    fs::current_path("jeu");
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    EXPECT_TRUE(fs::is_symlink(".qv" + mort + ".tmp"));
    EXPECT_EQ(Contenu("../victime"), "QUORVALE PARTIE 2\nà garder");
}

TEST_F(Defauts, NamesTheCleanUpDeletesAreNoGames) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    for (const char* nom : {".qv99997.tmp", "x.qvr.tmp99996", "records.dat.tmp5", ".qv12-3.tmp"}) {
        EXPECT_EQ(SauveQuorvale(nom), 0) << nom;
        EXPECT_FALSE(fs::exists(nom)) << nom;
    }
    for (const char* nom : {".qv.tmp", "x.qvr.tmp", "notes.tmp12", "a.qvr"})
        EXPECT_EQ(SauveQuorvale(nom), 1) << nom;
}

// A link or a pipe planted where a save writes its temporary, as another process could.
TEST_F(Defauts, ASaveNeverWritesThroughWhatIsPlantedAtItsNames) {
    fs::create_directory("jeu");
    Ecrire("victime", "à garder");
    fs::current_path("jeu");
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    // At the first two names the library tries, as it names them.
    const std::string temporaire = NomTemporaireEssai(::getpid(), 0);
    fs::create_symlink("../victime", temporaire);
    ASSERT_EQ(::mkfifo(NomTemporaireEssai(::getpid(), 1).c_str(), 0600), 0);
    // Passed over for a fresh name: the save is made, nothing outside the folder is touched.
    ASSERT_EQ(SauveQuorvale("y.qvr"), 1);
    EXPECT_FALSE(fs::is_symlink("y.qvr"));
    EXPECT_TRUE(fs::is_regular_file("y.qvr"));
    EXPECT_EQ(Contenu("../victime"), "à garder");
    EXPECT_TRUE(fs::is_symlink(temporaire));
    EXPECT_EQ(ChargeQuorvale("y.qvr"), 1);
    // What stands at the game's own name is replaced only when it is a file.
    const std::string avant = Contenu("y.qvr");
    fs::create_symlink("../victime", "lien.qvr");
    ASSERT_EQ(::mkfifo("tube.qvr", 0600), 0);
    fs::create_directory("dossier.qvr");
    for (const char* nom : {"lien.qvr", "tube.qvr", "dossier.qvr"})
        EXPECT_EQ(SauveQuorvale(nom), 0) << nom;
    EXPECT_EQ(Contenu("../victime"), "à garder");
    EXPECT_TRUE(fs::is_symlink("lien.qvr"));
    EXPECT_EQ(Contenu("y.qvr"), avant);
    // No temporary of ours is left behind.
    for (const auto& f : fs::directory_iterator("."))
        EXPECT_FALSE(NomTemporaire(f.path().filename().string()) && !f.is_symlink() &&
                     f.status().type() == fs::file_type::regular)
            << f.path();
}

TEST_F(Defauts, ALongLegalNameStillSaves) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    const std::string nom = std::string(251, 'p') + ".qvr"; // 255 bytes, the usual limit
    EXPECT_EQ(SauveQuorvale(nom.c_str()), 1);
    EXPECT_EQ(ChargeQuorvale(nom.c_str()), 1);
}

TEST_F(Defauts, NamesAreStoredAsValidUtf8) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    struct Cas {
        std::string envoye, garde;
    } cas[] = {
        {std::string(4094, 'a') + "é", std::string(4094, 'a')}, // cut between characters
        {"\xff\xfe"
         "Tormand",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "Tormand"},
        {"Vas\xc3quel", "Vas\xEF\xBF\xBDquel"},
        {"\xed\xa0\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"}, // a surrogate is not a character
        {"Chloé", "Chloé"},
    };
    for (const auto& c : cas) {
        SetQuorvale(127, 0, c.envoye.c_str());
        ASSERT_EQ(SauveQuorvale("noms.qvr"), 1);
        const std::string fichier = Contenu("noms.qvr");
        EXPECT_NE(fichier.find("\"" + c.garde + "\""), std::string::npos) << c.garde.substr(0, 20);
        EXPECT_EQ(Utf8Borne(fichier, fichier.size()), fichier);
    }
}

TEST_F(Defauts, LargeNumbersReadBackAsTheyAreWritten) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    // Bounded as the model bounds its own values: a state held is a state that reloads.
    SetQuorvale(16, 0, NombreEnTexte(2.5e15).c_str());
    EXPECT_EQ(Lire(16), "1000000000000");
    SetQuorvale(16, 0, "-1.7976931348623157e308");
    EXPECT_EQ(Lire(16), "-1000000000000");
    ASSERT_EQ(SauveQuorvale("grand.qvr"), 1);
    EXPECT_EQ(ChargeQuorvale("grand.qvr"), 1);
    EXPECT_EQ(LireNombre(NombreEnTexte(3e20)), 3e20);
    EXPECT_EQ(LireNombre(NombreEnTexte(1.7976931348623157e308)), 1.7976931348623157e308);
    // The year stays a year.
    for (const char* refuse : {"1.5", "-2147483648", "12"}) {
        SetQuorvale(65, 0, refuse);
        EXPECT_EQ(Lire(65), "1989") << refuse;
    }
    // Too large to hold reads as the largest, held like any large value.
    SetQuorvale(16, 0, "1e999");
    EXPECT_EQ(Lire(16), "1000000000000");
    for (const char* refuse : {"nan", "inf", "-inf"}) {
        SetQuorvale(16, 0, " 7");
        SetQuorvale(16, 0, refuse);
        EXPECT_EQ(Lire(16), "7") << refuse;
    }
}

TEST_F(Defauts, ADamagedReactionCountIsRefused) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ASSERT_EQ(SauveQuorvale("base.qvr"), 1);
    auto lu = LireEtat(Contenu("base.qvr"));
    ASSERT_TRUE(lu);
    for (size_t n : {11u, 64u, 65u, 32768u}) {
        lu->etat.reactions.assign(n, 1);
        EXPECT_EQ(LireEtat(EcrireEtat(lu->etat)).has_value(), n <= 64) << n;
    }
}

TEST_F(Defauts, AGameNeverTakesTheLibrarysOwnNames) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    for (const char* nom : {"standard.dta", "records.dat", "quorvale.out"}) {
        EXPECT_EQ(SauveQuorvale(nom), 0) << nom;
        EXPECT_FALSE(fs::exists(nom)) << nom;
    }
    EXPECT_EQ(SauveQuorvale("standard.qvr"), 1);
}

TEST_F(Defauts, TheYearBeforeTheStartKeepsItsRealLevers) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    // During the first decision the advisers compute from the levers as they start...
    EXPECT_EQ(Lire(45, 1), "5055");
    ExportData();
    // ...but the history is France's: 1988's minimum wage was 4860 F.
    EXPECT_NE(Contenu("quorvale.out").find(";4705;4860;5055"), std::string::npos);
    ASSERT_EQ(SauveQuorvale("debut.qvr"), 1);
    for (bool recharge : {false, true}) {
        ASSERT_EQ(ChargeQuorvale(recharge ? "debut.qvr" : "standard.dta"), 1);
        ModelesQuorvale();
        EXPECT_EQ(Lire(45, 2), "4860") << recharge;
        EXPECT_EQ(Lire(57, 2), "9.08") << recharge;
    }
}

namespace {
// A saved game's body changed, then sealed again with its checksum, as a hand-edited save.
std::string Resceller(std::string texte, const std::function<void(std::string&)>& changer) {
    texte.erase(texte.rfind("fin "));
    changer(texte);
    char somme[20];
    std::snprintf(somme, sizeof somme, "%llx", static_cast<unsigned long long>(Empreinte(texte)));
    return texte + "fin " + somme + "\n";
}
// The line that starts with debut, whole.
std::string& Remplacer(std::string& texte, const std::string& debut, const std::string& ligne) {
    auto i = texte.find("\n" + debut);
    EXPECT_NE(i, std::string::npos) << debut;
    auto fin = texte.find('\n', i + 1);
    return texte.replace(i + 1, fin - i - 1, ligne);
}
} // namespace

TEST_F(Defauts, StatesBeyondTheModelsBoundsAreDamaged) {
    for (const char* fixture : {"annee_int_min.dta", "histoire_1e308.dta"}) {
        fs::copy_file(fs::path(QUORVALE_FIXTURES) / fixture, "standard.dta",
                      fs::copy_options::overwrite_existing);
        EXPECT_EQ(ChargeQuorvale("standard.dta"), 0) << fixture;
        EXPECT_FALSE(LireEtat(Contenu("standard.dta"))) << fixture;
    }
    fs::remove("standard.dta");
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ModelesQuorvale();
    ASSERT_EQ(SauveQuorvale("base.qvr"), 1);
    const std::string base = Contenu("base.qvr");
    const std::string annee = "v 65 - ";
    struct Cas {
        std::string debut, ligne;
    } cas[] = {
        {"v 65 ", "v 65 - -2147483648 1989 1988 1987 1986 1985 1984 1983 1982 1981 1980 1979 1978 1977"},
        {"v 65 ", "v 65 - 1990.5 1989 1988 1987 1986 1985 1984 1983 1982 1981 1980 1979 1978 1977"},
        {"v 6 ", "v 6 - 2 1e308 2.55 2.39 1.57 1.61 1.26 2.44 1.19 1.68 3.7 3.95 3.55 4.34"},
        {"o v 6 ", "o v 6 - 2 -1e308 2.55 2.39 1.57 1.61 1.26 2.44 1.19 1.68 3.7 3.95 3.55 4.34"},
        {"v 16 ", "v 16 - 1.7976931348623157e308 1 1 1 1 1 1 1 1 1 1 1 1 1"},
        // The model counts the next year from last year's.
        {"v 65 ", "v 65 - 1991 995 1989 1988 1987 1986 1985 1984 1983 1982 1981 1980 1979 1978"},
        {"v 65 ", "v 65 - 10000 9999 1989 1988 1987 1986 1985 1984 1983 1982 1981 1980 1979 1978"},
    };
    for (const auto& c : cas) {
        Ecrire("abimee.qvr", Resceller(base, [&](std::string& t) { Remplacer(t, c.debut, c.ligne); }));
        EXPECT_EQ(ChargeQuorvale("abimee.qvr"), 0) << c.ligne;
    }
    EXPECT_EQ(ChargeQuorvale("base.qvr"), 1);
}

TEST_F(Defauts, AnExplanationThatDoesNotAddUpIsDropped) {
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ModelesQuorvale();
    ASSERT_EQ(SauveQuorvale("base.qvr"), 1);
    const std::string base = Contenu("base.qvr");
    auto part = [](int i, int j) {
        char tampon[QUORVALE_TAILLE_TAMPON];
        PourquoiQuorvale(0, static_cast<int16_t>(i), static_cast<int16_t>(j), tampon);
        return std::string(tampon);
    };
    ASSERT_EQ(ChargeQuorvale("base.qvr"), 1);
    const std::string apres = part(0, catalogue::PartApres);
    ASSERT_FALSE(apres.empty());
    // The last field of "p 0", the value after the year, at 1e12: the parts no longer add up.
    Ecrire("abimee.qvr", Resceller(base, [](std::string& t) {
               auto i = t.find("\np 0 ");
               auto fin = t.find('\n', i + 1);
               auto dernier = t.rfind(' ', fin);
               t.replace(dernier + 1, fin - dernier - 1, "1e12");
           }));
    ASSERT_EQ(ChargeQuorvale("abimee.qvr"), 1);
    EXPECT_EQ(part(0, 0), "");
    EXPECT_EQ(Lire(65), "1990");
    // Saved again, the game has no explanation, and the next year has one again.
    ASSERT_EQ(SauveQuorvale("sans.qvr"), 1);
    EXPECT_EQ(Contenu("sans.qvr").find("\np 0 "), std::string::npos);
    ModelesQuorvale();
    EXPECT_NE(part(0, catalogue::PartApres), "");
}

TEST_F(Defauts, TheExportCountsYearsWide) {
    Etat e;
    e.v(65) = -2147483648.0;
    const std::string texte = TexteExport(e);
    EXPECT_NE(texte.find(";-2147483661;"), std::string::npos);
    EXPECT_NE(texte.find(";-2147483648\r\n"), std::string::npos);
}

TEST_F(Defauts, ALongRecordHolderIsKept) {
    // Names may take 4,095 bytes; the record file 4,096 with its figures around the name.
    for (const std::string& nom :
         {std::string(3998, 'n') + "é", std::string(4095, 'n'), std::string("Vasquel")}) {
        fs::remove("records.dat");
        Etat e;
        e.v(65) = 1995;
        e.v(nom::Equipe1Gouverne) = 1;
        e.v(nom::Performance) = 87.456;
        e.v(nom::cpib) = -1234567.891;
        e.textes[nom::NomPremier1][0] = nom;
        MettreAJourRecord(e);
        ASSERT_TRUE(fs::exists("records.dat"));
        EXPECT_LE(fs::file_size("records.dat"), 4096u);
        const std::string tenant = e.textes[nom::RecordNom][0];
        EXPECT_EQ(tenant, nom.substr(0, tenant.size()));
        EXPECT_GT(tenant.size(), 3900u * (nom.size() > 7));
        // The next game reads the record this one holds.
        Etat suivante;
        ChargerRecord(suivante);
        EXPECT_EQ(suivante.textes[nom::RecordNom][0], tenant);
        EXPECT_EQ(suivante.v(nom::RecordPerf), 87.46);
    }
}

// Found by fuzzing: a sealed save whose last year read 0995 loaded, played a year into 997 and
// saved a game that could not be loaded again.
TEST_F(Defauts, WhatIsSavedAfterAYearLoadsAgain) {
    std::string corps = Contenu(fs::path(QUORVALE_FIXTURES) / "annee_passee_0995.corps");
    std::string texte = std::string(EntetePartie) + "\n" + corps;
    char somme[20];
    std::snprintf(somme, sizeof somme, "%llx", static_cast<unsigned long long>(Empreinte(texte)));
    Ecrire("trouvee.qvr", texte + "fin " + somme + "\n");
    EXPECT_EQ(ChargeQuorvale("trouvee.qvr"), 0);
    // At the last year the model stops: every game it saves loads again.
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    ModelesQuorvale();
    ASSERT_EQ(SauveQuorvale("base.qvr"), 1);
    Ecrire("fin.qvr", Resceller(Contenu("base.qvr"), [](std::string& t) {
               Remplacer(t, "v 65 ",
                         "v 65 - 9999 9998 1989 1988 1987 1986 1985 1984 1983 1982 1981 1980 1979 1978");
           }));
    ASSERT_EQ(ChargeQuorvale("fin.qvr"), 1);
    for (int an = 0; an < 2; ++an) {
        ModelesQuorvale();
        EXPECT_EQ(Lire(65), "9999");
        ASSERT_EQ(SauveQuorvale("apres.qvr"), 1);
        EXPECT_EQ(ChargeQuorvale("apres.qvr"), 1) << an;
    }
}
