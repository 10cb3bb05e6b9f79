// The record file of the game folder, read at every new game and year.
#include <string>

#include "commun.hpp"
#include "fichiers.hpp"
#include "interne.hpp"
#include "modele.hpp"

namespace {
const qv::Etat& Depart() {
    static qv::Etat depart = [] {
        auto lu = qv::ChargerFichier(QUORVALE_DEPART);
        if (!lu)
            std::abort();
        lu->etat.alea.Graine(1);
        return lu->etat;
    }();
    return depart;
}
} // namespace

// The parser is fed in memory: the file itself is the folder's, which a fuzzer must not share.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    qv::Etat e = Depart();
    qv::AdopterTexteRecord(e, std::string(reinterpret_cast<const char*>(donnees), taille));
    fuzz::JouerQuelquesAnnees(e);
    return 0;
}
