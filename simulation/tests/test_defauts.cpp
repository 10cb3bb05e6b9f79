// Inputs that once crashed, aborted or damaged a game, each kept as a case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dossier_de_jeu.hpp"
#include "entrees.hpp"
#include "fichiers.hpp"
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
    const pid_t mort = PidMort();
    const std::string restes[] = {"partie.qvr.tmp" + std::to_string(mort),
                                  ".qv" + std::to_string(mort) + ".tmp",
                                  "records.dat.tmp" + std::to_string(mort)};
    // Another game running in the same folder, and files that only look like ours.
    const std::string gardes[] = {".qv" + std::to_string(::getppid()) + ".tmp",
                                  "notes.tmp" + std::to_string(mort), "partie.qvr.tmpx"};
    for (const auto& f : restes)
        Ecrire(f, "moitié d'une partie");
    for (const auto& f : gardes)
        Ecrire(f, "à garder");
    ASSERT_EQ(ChargeQuorvale("standard.dta"), 1);
    for (const auto& f : restes)
        EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : gardes)
        EXPECT_TRUE(fs::exists(f)) << f;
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
    SetQuorvale(16, 0, NombreEnTexte(2.5e15).c_str());
    EXPECT_EQ(Lire(16), "2.5e+15");
    EXPECT_EQ(LireNombre(NombreEnTexte(3e20)), 3e20);
    for (const char* refuse : {"nan", "inf", "-inf", "1e999"}) {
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
