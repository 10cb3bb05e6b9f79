// SPDX-License-Identifier: GPL-3.0-or-later
// The best result, kept in a small file of the game folder so that it outlives the games.
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "fichiers.hpp"
#include "interne.hpp"

namespace qv {
namespace {

constexpr std::string_view Entete = EnteteRecord;

struct Record {
    double valeurs[7]; // performance, year, (name), growth, inflation, unemployment, trade
    std::string nom;
};

// Far more than a record's few lines; checked before the file is read.
constexpr size_t TailleMaxRecord = 4096;
constexpr size_t TailleSomme = std::string_view("somme 0123456789abcdef\n").size();

std::string Nombres(const Record& r) {
    std::string s;
    for (int i = 0; i < 7; ++i)
        if (i != 2)
            s += NombreEnTexte(r.valeurs[i]) + (i == 6 ? "\n" : " ");
    return s;
}

// The name as the file holds it: one line, cut between characters to what leaves the whole
// file within what the reader takes.
std::string NomEcrit(const Record& r) {
    std::string nom;
    for (char c : r.nom)
        if (c != '\n' && c != '\r')
            nom += c;
    const size_t autour = Entete.size() + 1 + Nombres(r).size() + 1 + TailleSomme;
    return Utf8Borne(nom, TailleMaxRecord - std::min(TailleMaxRecord, autour));
}

std::string Corps(const Record& r) {
    return std::string(Entete) + '\n' + Nombres(r) + NomEcrit(r) + '\n';
}

std::optional<Record> LireTexte(const std::string& contenu) {
    std::istringstream flux(contenu);
    std::string entete, nombres, nom, somme;
    if (!std::getline(flux, entete) || entete != Entete || !std::getline(flux, nombres) ||
        !std::getline(flux, nom) || !std::getline(flux, somme))
        return std::nullopt;
    Record r{};
    r.nom = nom;
    std::istringstream champs(nombres);
    for (int i = 0; i < 7; ++i) {
        if (i == 2)
            continue;
        std::string mot;
        if (!(champs >> mot))
            return std::nullopt;
        auto x = LireNombre(mot);
        if (!x || NombreEnTexte(*x) != mot || std::fabs(*x) > GrandeurMax)
            return std::nullopt;
        r.valeurs[i] = *x;
    }
    std::string reste;
    if (champs >> reste)
        return std::nullopt;
    if (r.valeurs[0] < 0 || r.valeurs[0] > 100)
        return std::nullopt;
    uint64_t lu = 0;
    if (somme.rfind("somme ", 0) != 0)
        return std::nullopt;
    auto chiffres = std::string_view(somme).substr(6);
    auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), lu, 16);
    if (ec != std::errc() || fin != chiffres.data() + chiffres.size() || lu != Empreinte(Corps(r)))
        return std::nullopt;
    std::string apres;
    if (std::getline(flux, apres) && !apres.empty())
        return std::nullopt;
    r.nom = Utf8Borne(r.nom, TailleMaxTexte);
    return r;
}

// A record that cannot be read (a folder of that name, an I/O error) is a damaged record.
std::optional<Record> Lire() {
    auto contenu = LireFichierBorne(NomFichierRecord, TailleMaxRecord);
    return contenu ? LireTexte(*contenu) : std::nullopt;
}

void Adopter(Etat& e, const Record& r) {
    for (int i = 0; i < 7; ++i)
        if (i != 2)
            e.v(nom::RecordPerf + i) = r.valeurs[i];
    e.textes[nom::RecordNom][0] = r.nom;
}

} // namespace

void AdopterTexteRecord(Etat& e, const std::string& contenu) {
    if (contenu.size() > TailleMaxRecord)
        return;
    if (auto r = LireTexte(contenu))
        Adopter(e, *r);
}

void ChargerRecord(Etat& e) {
    if (auto r = Lire())
        Adopter(e, *r);
}

void MettreAJourRecord(Etat& e) {
    // Another game may have raised the bar since this one started.
    if (auto r = Lire(); r && r->valeurs[0] > e.v(nom::RecordPerf))
        Adopter(e, *r);
    double perf = Borne(e.v(nom::Performance), 0, 100);
    if (perf <= e.v(nom::RecordPerf))
        return;
    Record r{};
    r.valeurs[0] = std::round(perf * 100) / 100;
    r.valeurs[1] = e.v(nom::annee);
    r.valeurs[3] = std::round(e.v(nom::cpib) * 100) / 100;
    r.valeurs[4] = std::round(e.v(nom::inf) * 100) / 100;
    r.valeurs[5] = std::round(e.v(nom::tcho) * 100) / 100;
    r.valeurs[6] = std::round(e.v(nom::tdex) * 100) / 100;
    r.nom = NomPremierAuPouvoir(e);
    r.nom = NomEcrit(r);
    Adopter(e, r);
    std::string corps = Corps(r);
    char somme[32];
    std::snprintf(somme, sizeof somme, "somme %016llx\n", static_cast<unsigned long long>(Empreinte(corps)));
    // A failed write loses only the file; the game keeps its record.
    EcrireFichierAtomique(NomFichierRecord, corps + somme);
}

} // namespace qv
