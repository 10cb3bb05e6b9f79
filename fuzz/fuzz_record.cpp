// The record file of the game folder, read at every new game and year.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "commun.hpp"
#include "fichiers.hpp"
#include "interne.hpp"
#include "modele.hpp"

namespace {
// One scratch folder per process, made the current directory like a game folder.
const qv::Etat& Depart() {
    static qv::Etat depart = [] {
        auto dossier = std::filesystem::temp_directory_path() / ("quorvale-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
        std::filesystem::current_path(dossier);
        auto lu = qv::ChargerFichier(QUORVALE_DEPART);
        if (!lu)
            std::abort();
        lu->etat.alea.Graine(1);
        return lu->etat;
    }();
    return depart;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    qv::Etat e = Depart();
    if (FILE* f = std::fopen(qv::NomFichierRecord, "wb")) {
        std::fwrite(donnees, 1, taille, f);
        std::fclose(f);
    }
    qv::NouvellePartie(e);
    fuzz::JouerQuelquesAnnees(e);
    return 0;
}
