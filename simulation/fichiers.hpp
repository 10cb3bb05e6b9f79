// Reading and writing the library's files: the starting state, saved games, the export.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "etat.hpp"
#include "pourquoi.hpp"

namespace qv {

inline constexpr std::string_view EnteteDepart = "QUORVALE ETAT 1";
// Version 2 adds the shadow game and the last year's explanation; version 1 still loads.
inline constexpr std::string_view EntetePartie1 = "QUORVALE PARTIE 1";
inline constexpr std::string_view EntetePartie = "QUORVALE PARTIE 2";
inline constexpr const char* NomFichierExport = "quorvale.out";

// Checksum of a file's body.
uint64_t Empreinte(std::string_view s);

// A plain file name of the current directory: no separator, no "..", not empty.
bool NomFichierAcceptable(std::string_view nom);

// Number as the entry points give it: "." decimal, no thousands separator, no exponent
// for ordinary magnitudes, at most 49 bytes.
std::string NombreEnTexte(double x);
// Reads the leading number of a text sent by the program: leading blanks, "." or "," decimal;
// whatever follows the number is ignored. Nothing when the text starts with no finite number.
std::optional<double> LireNombre(std::string_view texte);

struct EtatLu {
    Etat etat;
    bool depart = false;  // a starting state, not a saved game
    std::optional<Etat> ombre;  // saved games from version 2
    std::optional<Explication> explication;
};
// Parses either file kind; the state is only returned when everything was read and checked.
std::optional<EtatLu> LireEtat(const std::string& contenu);
std::optional<EtatLu> ChargerFichier(const std::filesystem::path& chemin);

// Saved game text, checksum included; without pourquoi, a version 1 file.
std::string EcrireEtat(const Etat& e, const Pourquoi* pourquoi = nullptr);
// Writes atomically (temporary file, sync, rename); false leaves any previous file intact.
bool EcrireFichierAtomique(const std::filesystem::path& chemin, const std::string& contenu);

// The spreadsheet export: ";" separated, UTF-8 with BOM, oldest period first.
std::string TexteExport(const Etat& e);

// Where a new game finds its starting state when the current directory has none.
std::filesystem::path DossierDonneesLivrees();

} // namespace qv
