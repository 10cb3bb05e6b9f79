// SPDX-License-Identifier: GPL-3.0-or-later
#include "fichiers.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "catalogue.hpp"
#include "installation.hpp"
#include "presse.hpp"

namespace qv {
namespace {

constexpr std::string_view LigneFin = "fin ";
// A game raises at most a dozen reactions a year; a file claiming more is damaged.
constexpr long long MaxReactions = 64;
// Short and independent of the target's name, so that a name of legal length still saves.
constexpr std::string_view PrefixeTemporaire = ".qv";
constexpr std::string_view SuffixeTemporaire = ".tmp";

std::string TexteCite(std::string_view s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        if (c == '\n')
            r += "\\n";
        else
            r += c;
    }
    return r + '"';
}

// Splits a line into words; a quoted word may hold blanks and escapes.
std::optional<std::vector<std::string>> Mots(std::string_view ligne) {
    std::vector<std::string> mots;
    size_t i = 0;
    while (i < ligne.size()) {
        if (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r') {
            ++i;
            continue;
        }
        std::string mot;
        if (ligne[i] == '"') {
            ++i;
            bool ferme = false;
            while (i < ligne.size()) {
                char c = ligne[i++];
                if (c == '"') {
                    ferme = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= ligne.size())
                        return std::nullopt;
                    char d = ligne[i++];
                    mot += d == 'n' ? '\n' : d;
                } else {
                    mot += c;
                }
            }
            if (!ferme)
                return std::nullopt;
            mot.insert(mot.begin(), '\x01'); // marks a quoted word
        } else {
            while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != '\r')
                mot += ligne[i++];
        }
        mots.push_back(std::move(mot));
    }
    return mots;
}

bool EstCite(const std::string& mot) {
    return !mot.empty() && mot[0] == '\x01';
}

std::optional<long long> LireEntier(std::string_view s) {
    long long n = 0;
    auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || fin != s.data() + s.size())
        return std::nullopt;
    return n;
}

std::optional<double> LireReel(std::string_view s) {
    double x = 0;
    auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// A value of a state: finite and within what the model keeps.
std::optional<double> LireGrandeur(std::string_view s) {
    auto x = LireReel(s);
    if (!x || std::fabs(*x) > GrandeurMax)
        return std::nullopt;
    return x;
}

// The year a state stands at, and the one the model counts the next from: whole and sane, so
// that the years counted from them are too.
bool AnneeValide(const Etat& e) {
    for (int p : {0, 1}) {
        const double annee = e.v(nom::annee, p);
        if (!(annee >= AnneeMin && annee <= AnneeMax && std::floor(annee) == annee))
            return false;
    }
    return true;
}

bool ReactionValide(long long r) {
    return catalogue::NumeroReactionValide(r);
}

// One variable line: index, mnemonic (starting state) or nothing (saved game), then 14 values.
bool LireVariable(const std::vector<std::string>& mots, size_t debut, Etat& e,
                  std::array<bool, NbVariables>& vues) {
    if (mots.size() != debut + 1 + NbPeriodes)
        return false;
    auto k = LireEntier(mots[debut - 1]);
    // Checked before narrowing: 4294967296 must not pass as 0.
    if (!k || *k < 0 || *k >= NbVariables || vues[static_cast<size_t>(*k)])
        return false;
    int i = static_cast<int>(*k);
    vues[i] = true;
    for (int p = 0; p < NbPeriodes; ++p) {
        const std::string& mot = mots[debut + 1 + p];
        if (EstTexte(i)) {
            if (!EstCite(mot))
                return false;
            e.textes[i][p] = Utf8Borne(std::string_view(mot).substr(1), TailleMaxTexte);
        } else {
            auto x = EstCite(mot) ? std::nullopt : LireGrandeur(mot);
            if (!x)
                return false;
            e.nombres[i][p] = *x;
        }
    }
    return true;
}

std::optional<Etat> LireDepart(std::istringstream& flux) {
    Etat e;
    std::array<bool, NbVariables> vues{};
    std::string ligne;
    while (std::getline(flux, ligne)) {
        auto mots = Mots(ligne);
        if (!mots)
            return std::nullopt;
        if (mots->empty() || (*mots)[0][0] == '#')
            continue;
        // index mnemonic v0 .. v13
        if (!LireVariable(*mots, 1, e, vues))
            return std::nullopt;
    }
    for (bool vu : vues)
        if (!vu)
            return std::nullopt;
    if (!AnneeValide(e))
        return std::nullopt;
    return e;
}

// One saved state line by line: the game's, or the shadow game's behind "o".
struct Lecture {
    Etat e;
    std::array<bool, NbVariables> vues{};
    bool reactionsVues = false, aleaVu = false;

    bool Ligne(const std::vector<std::string>& mots) {
        const std::string& genre = mots[0];
        if (genre == "v")
            // "v" index "-" v0 .. v13: the dash keeps both formats' columns aligned
            return LireVariable(mots, 2, e, vues);
        if (genre == "r" && !reactionsVues && mots.size() >= 2) {
            auto n = LireEntier(mots[1]);
            if (!n || *n < 0 || *n > MaxReactions || static_cast<size_t>(*n) != mots.size() - 2)
                return false;
            for (size_t i = 2; i < mots.size(); ++i) {
                auto r = LireEntier(mots[i]);
                if (!r || !ReactionValide(*r))
                    return false;
                e.reactions.push_back(static_cast<int16_t>(*r));
            }
            reactionsVues = true;
            return true;
        }
        if (genre == "l" && e.leviersVeille.empty() && mots.size() >= 4 && mots.size() % 2 == 0 &&
            mots.size() <= 2 + 2 * NbVariables) {
            // "l" count, then index and value pairs: a game saved before its first year kept the
            // real levers of the year before
            auto n = LireEntier(mots[1]);
            if (!n || static_cast<size_t>(*n) * 2 + 2 != mots.size())
                return false;
            for (size_t i = 2; i < mots.size(); i += 2) {
                auto k = LireEntier(mots[i]);
                auto x = LireGrandeur(mots[i + 1]);
                if (!k || *k < 0 || *k >= NbVariables || EstTexte(static_cast<int>(*k)) || !x)
                    return false;
                e.leviersVeille.emplace_back(static_cast<int16_t>(*k), *x);
            }
            return true;
        }
        if (genre == "a" && !aleaVu && mots.size() == 2) {
            uint64_t s = 0;
            const std::string& h = mots[1];
            auto [fin, ec] = std::from_chars(h.data(), h.data() + h.size(), s, 16);
            if (ec != std::errc() || fin != h.data() + h.size())
                return false;
            e.alea.s = s;
            aleaVu = true;
            return true;
        }
        return false;
    }

    bool Complete() const {
        for (bool vu : vues)
            if (!vu)
                return false;
        return reactionsVues && aleaVu && AnneeValide(e);
    }
};

std::optional<EtatLu> LirePartie(std::istringstream& flux, bool version2) {
    Lecture jeu, ombre;
    bool ombreVue = false;
    Explication explication;
    std::array<bool, catalogue::NbIndicateurs> partsVues{};
    bool leviersVus = false, journalVu = false;
    std::string journal;
    std::string ligne;
    while (std::getline(flux, ligne)) {
        auto mots = Mots(ligne);
        if (!mots || mots->empty())
            return std::nullopt;
        const std::string& genre = (*mots)[0];
        if (version2 && genre == "o" && mots->size() >= 2) {
            mots->erase(mots->begin());
            if (!ombre.Ligne(*mots))
                return std::nullopt;
            ombreVue = true;
        } else if (version2 && genre == "p" && mots->size() == 2 + catalogue::NbParts) {
            // "p" indicator, then its parts
            auto i = LireEntier((*mots)[1]);
            if (!i || *i < 0 || *i >= catalogue::NbIndicateurs || partsVues[*i])
                return std::nullopt;
            partsVues[*i] = true;
            for (int j = 0; j < catalogue::NbParts; ++j) {
                auto x = LireReel((*mots)[2 + j]);
                if (!x)
                    return std::nullopt;
                explication.parts[*i][j] = *x;
            }
        } else if (version2 && genre == "pl" && !leviersVus &&
                   mots->size() == 1 + catalogue::Leviers.size()) {
            // "pl", then the levers in force the year before the year explained
            for (size_t j = 0; j < catalogue::Leviers.size(); ++j) {
                auto x = LireGrandeur((*mots)[1 + j]);
                if (!x)
                    return std::nullopt;
                explication.leviersAvant[j] = *x;
            }
            leviersVus = true;
        } else if (version2 && genre == "j" && !journalVu && mots->size() == 2 && EstCite((*mots)[1]) &&
                   (*mots)[1].size() - 1 <= TailleMaxJournal) {
            journal = (*mots)[1].substr(1);
            journalVu = true;
        } else if (!jeu.Ligne(*mots)) {
            return std::nullopt;
        }
    }
    if (!jeu.Complete() || (version2 && !ombre.Complete()) || (!version2 && ombreVue))
        return std::nullopt;
    const bool aucune = std::none_of(partsVues.begin(), partsVues.end(), [](bool b) { return b; });
    const bool toutes = std::all_of(partsVues.begin(), partsVues.end(), [](bool b) { return b; });
    if ((!aucune && !toutes) || leviersVus != toutes)
        return std::nullopt;
    EtatLu lu{std::move(jeu.e), false, {}, {}, std::move(journal)};
    if (version2)
        lu.ombre = std::move(ombre.e);
    // An explanation that does not add up would show causes that are not the year's: the game
    // loads without it, as one saved before its first year.
    if (toutes && ExplicationValide(explication))
        lu.explication = explication;
    return lu;
}

} // namespace

uint64_t Empreinte(std::string_view s) {
    // FNV-1a: catches damage, not tampering, which a single-player game need not fear.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool NomReserve(std::string_view nom) {
    return nom == NomFichierDepart || nom == NomFichierRecord || nom == NomFichierExport;
}

std::string Utf8Borne(std::string_view s, size_t limite) {
    static constexpr std::string_view Remplacement = "\xEF\xBF\xBD";
    std::string r;
    r.reserve(std::min(s.size(), limite));
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80                 ? 1
                   : c >= 0xC2 && c <= 0xDF ? 2
                   : c >= 0xE0 && c <= 0xEF ? 3
                   : c >= 0xF0 && c <= 0xF4 ? 4
                                            : 0;
        bool valide = n > 0 && i + n <= s.size();
        for (size_t j = 1; valide && j < n; ++j)
            valide = (static_cast<unsigned char>(s[i + j]) & 0xC0) == 0x80;
        if (valide && n >= 3) {
            // Overlong forms, surrogates and code points past U+10FFFF.
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
                (c == 0xF4 && d > 0x8F))
                valide = false;
        }
        std::string_view morceau = valide ? s.substr(i, n) : Remplacement;
        if (r.size() + morceau.size() > limite)
            break;
        r += morceau;
        i += valide ? n : 1;
    }
    return r;
}

std::optional<std::string> LireFichierBorne(const std::filesystem::path& chemin, size_t limite) {
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> contenu;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<unsigned long long>(st.st_size) <= limite) {
        // One byte more than announced: a file that grows while read is refused.
        std::string s(static_cast<size_t>(st.st_size) + 1, '\0');
        size_t lu = 0;
        bool ok = true;
        while (lu < s.size()) {
            ssize_t n = ::read(fd, s.data() + lu, s.size() - lu);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            lu += static_cast<size_t>(n);
        }
        if (ok && lu <= static_cast<size_t>(st.st_size)) {
            s.resize(lu);
            contenu = std::move(s);
        }
    }
    ::close(fd);
    return contenu;
}

namespace {

// The process that wrote a temporary of ours, when its name is one: ".qv<pid>.tmp" or
// ".qv<pid>-<n>.tmp", or the earlier "<file>.tmp<pid>" beside one of the library's own kinds
// of file.
std::optional<long> AuteurTemporaire(std::string_view nom) {
    auto pid = [](std::string_view chiffres) -> std::optional<long> {
        long n = 0;
        auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
        if (chiffres.empty() || ec != std::errc() || fin != chiffres.data() + chiffres.size() || n <= 0)
            return std::nullopt;
        return n;
    };
    if (nom.size() > PrefixeTemporaire.size() + SuffixeTemporaire.size() &&
        nom.substr(0, PrefixeTemporaire.size()) == PrefixeTemporaire &&
        nom.substr(nom.size() - SuffixeTemporaire.size()) == SuffixeTemporaire) {
        auto milieu = nom.substr(PrefixeTemporaire.size(),
                                 nom.size() - PrefixeTemporaire.size() - SuffixeTemporaire.size());
        if (auto tiret = milieu.find('-'); tiret != std::string_view::npos) {
            if (!pid(milieu.substr(tiret + 1)))
                return std::nullopt;
            milieu = milieu.substr(0, tiret);
        }
        return pid(milieu);
    }
    auto t = nom.rfind(".tmp");
    if (t == std::string_view::npos)
        return std::nullopt;
    std::string_view cible = nom.substr(0, t);
    bool notre = (cible.size() > 4 && cible.substr(cible.size() - 4) == ".qvr") ||
                 cible == NomFichierRecord || cible == NomFichierExport;
    return notre ? pid(nom.substr(t + 4)) : std::nullopt;
}

// What the library's files start with: a temporary is ours when it starts the same way (a
// kill may have cut it anywhere, even before its first byte).
bool DebutDeNosFichiers(const std::filesystem::path& chemin) {
    // Up to the version, which may be any.
    constexpr std::string_view Debuts[] = {EntetePartie.substr(0, EntetePartie.size() - 1),
                                           EnteteRecord.substr(0, EnteteRecord.size() - 1), DebutExport};
    constexpr size_t Lu = 32; // more than the longest of them
    int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return false;
    char tampon[Lu];
    ssize_t n = 0;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        n = ::read(fd, tampon, sizeof tampon);
    else
        n = -1;
    ::close(fd);
    if (n < 0)
        return false;
    std::string_view debut(tampon, static_cast<size_t>(n));
    for (std::string_view d : Debuts) {
        size_t commun = std::min(d.size(), debut.size());
        if (debut.substr(0, commun) == d.substr(0, commun))
            return true;
    }
    return false;
}

} // namespace

bool NomTemporaire(std::string_view nom) {
    return AuteurTemporaire(nom).has_value();
}

void NettoyerTemporaires(const std::filesystem::path& dossier) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        auto auteur = AuteurTemporaire(it->path().filename().native());
        if (!auteur || *auteur == ::getpid())
            continue;
        // A live writer (another game in the same folder) is still using its file.
        if (::kill(static_cast<pid_t>(*auteur), 0) == 0 || errno != ESRCH)
            continue;
        // Never through a link, never another user's file, never a file that is not one of ours.
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() ||
            !DebutDeNosFichiers(it->path()))
            continue;
        ::unlink(it->path().c_str());
    }
}

std::string NombreEnTexte(double x) {
    if (!std::isfinite(x))
        return "0";
    if (x == 0)
        return "0"; // "-0" too
    // Whatever the host program's locale: a decimal comma here would cut every number. The
    // shortest form that reads back exactly; the exponent only where the digits would not fit.
    char tampon[400];
    if (std::fabs(x) < 1e15) {
        auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed);
        if (ec == std::errc() && fin - tampon <= 49)
            return std::string(tampon, fin);
    }
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific);
    return std::string(tampon, fin);
}

std::optional<EtatLu> LireEtat(const std::string& contenu) {
    auto finEntete = contenu.find('\n');
    if (finEntete == std::string::npos)
        return std::nullopt;
    std::string_view entete(contenu.data(), finEntete);
    if (!entete.empty() && entete.back() == '\r')
        entete.remove_suffix(1);

    if (entete == EnteteDepart) {
        std::istringstream flux(contenu.substr(finEntete + 1));
        if (auto e = LireDepart(flux))
            return EtatLu{std::move(*e), true, {}, {}};
        return std::nullopt;
    }
    const bool version2 = entete == EntetePartie;
    if (!version2 && entete != EntetePartie1)
        return std::nullopt;
    // Saved game: the last line carries the checksum of everything before it.
    if (contenu.back() != '\n')
        return std::nullopt;
    auto debutFin = contenu.rfind('\n', contenu.size() - 2);
    if (debutFin == std::string::npos || debutFin < finEntete)
        return std::nullopt;
    std::string_view derniere(contenu.data() + debutFin + 1, contenu.size() - debutFin - 2);
    if (derniere.substr(0, LigneFin.size()) != LigneFin)
        return std::nullopt;
    uint64_t somme = 0;
    auto chiffres = derniere.substr(LigneFin.size());
    auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), somme, 16);
    if (ec != std::errc() || fin != chiffres.data() + chiffres.size())
        return std::nullopt;
    std::string_view corps(contenu.data(), debutFin + 1);
    if (Empreinte(corps) != somme)
        return std::nullopt;
    std::istringstream flux(std::string(contenu.data() + finEntete + 1, debutFin - finEntete));
    return LirePartie(flux, version2);
}

std::optional<EtatLu> ChargerFichier(const std::filesystem::path& chemin) {
    auto contenu = LireFichierBorne(chemin, TailleMaxEtat);
    if (!contenu)
        return std::nullopt;
    return LireEtat(*contenu);
}

namespace {

// The lines of one state, each behind prefixe.
void EcrireLignes(std::string& s, const Etat& e, std::string_view prefixe) {
    char tampon[40];
    for (int k = 0; k < NbVariables; ++k) {
        s += prefixe;
        s += "v ";
        s += std::to_string(k);
        s += " -";
        for (int p = 0; p < NbPeriodes; ++p) {
            s += ' ';
            if (EstTexte(k)) {
                s += TexteCite(e.textes[k][p]);
            } else {
                // Shortest form that reads back to the same double.
                auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, e.nombres[k][p]);
                s.append(tampon, fin);
            }
        }
        s += '\n';
    }
    s += prefixe;
    s += "r " + std::to_string(e.reactions.size());
    for (int16_t r : e.reactions)
        s += ' ' + std::to_string(r);
    s += '\n';
    if (!e.leviersVeille.empty()) {
        s += prefixe;
        s += "l " + std::to_string(e.leviersVeille.size());
        for (auto [k, x] : e.leviersVeille) {
            s += ' ' + std::to_string(k) + ' ';
            auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x);
            s.append(tampon, fin);
        }
        s += '\n';
    }
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, e.alea.s, 16);
    s += prefixe;
    s += "a ";
    s.append(tampon, fin);
    s += '\n';
}

} // namespace

std::string EcrireEtat(const Etat& e, const Pourquoi* pourquoi, std::string_view journal) {
    std::string s;
    s.reserve(pourquoi ? 128 * 1024 : 64 * 1024);
    s += pourquoi ? EntetePartie : EntetePartie1;
    s += '\n';
    EcrireLignes(s, e, "");
    char tampon[40];
    if (pourquoi) {
        EcrireLignes(s, pourquoi->ombre, "o ");
        if (pourquoi->explication)
            for (int i = 0; i < catalogue::NbIndicateurs; ++i) {
                s += "p " + std::to_string(i);
                for (double x : pourquoi->explication->parts[i]) {
                    // A part that could not be read back would make the whole game unreadable.
                    auto [fin, ec] =
                        std::to_chars(tampon, tampon + sizeof tampon, std::isfinite(x) ? x : 0.0);
                    s += ' ';
                    s.append(tampon, fin);
                }
                s += '\n';
            }
        if (pourquoi->explication) {
            s += "pl";
            for (double x : pourquoi->explication->leviersAvant) {
                auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, std::isfinite(x) ? x : 0.0);
                s += ' ';
                s.append(tampon, fin);
            }
            s += '\n';
        }
        // The program's journal, one quoted word; a game saved without one has no line.
        if (!journal.empty())
            s += "j " + TexteCite(journal.substr(0, TailleMaxJournal)) + '\n';
    }
    auto [fin2, ec2] = std::to_chars(tampon, tampon + sizeof tampon, Empreinte(s), 16);
    s += LigneFin;
    s.append(tampon, fin2);
    s += '\n';
    return s;
}

std::string NomTemporaireEssai(long pid, int essai) {
    std::string nom = std::string(PrefixeTemporaire) + std::to_string(pid);
    if (essai > 0)
        nom += '-' + std::to_string(essai);
    return nom + std::string(SuffixeTemporaire);
}

bool EcrireFichierAtomique(const std::filesystem::path& chemin, const std::string& contenu) {
    std::filesystem::path dossier = chemin.parent_path();
    // The name replaced must be a file: a link would leave the folder's file a link, a pipe or
    // a device is no game.
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return false;
    // Created here and now, never opened through a link, a pipe or another file planted at its
    // name: such a name is passed over for the next one.
    std::filesystem::path temporaire;
    int fd = -1;
    for (int n = 0; n < EssaisTemporaire && fd < 0; ++n) {
        temporaire = dossier / NomTemporaireEssai(::getpid(), n);
        fd =
            ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const char* p = contenu.data();
    size_t reste = contenu.size();
    bool ok = true;
    while (reste > 0) {
        ssize_t n = ::write(fd, p, reste);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        reste -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temporaire.c_str(), chemin.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temporaire.c_str());
        return false;
    }
    // The rename itself lives in the folder: without this it may not survive a power cut.
    int dfd = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::string TexteExport(const Etat& e) {
    std::string s(DebutExport);
    // Counted wide: a state's year is bounded, not by what an int holds.
    const auto annee =
        static_cast<long long>(std::clamp(std::round(e.v(nom::annee)), -GrandeurMax, GrandeurMax));
    for (int p = NbPeriodes - 1; p >= 0; --p)
        s += ';' + std::to_string(annee - p);
    s += "\r\n";
    auto champ = [](std::string_view t) {
        std::string r = "\"";
        for (char c : t) {
            if (c == '"')
                r += '"';
            r += c;
        }
        return r + '"';
    };
    std::array<std::optional<double>, NbVariables> veille{};
    for (auto [k, x] : e.leviersVeille)
        veille[static_cast<size_t>(k)] = x;
    for (int k = 0; k < NbVariables; ++k) {
        const auto& fiche = catalogue::Fiche(k);
        s += std::to_string(k) + ';' + std::string(fiche.mnemonique) + ';' + champ(fiche.titre);
        for (int p = NbPeriodes - 1; p >= 0; --p) {
            s += ';';
            if (EstTexte(k)) {
                s += champ(e.textes[k][p]);
            } else {
                // Decimal comma: the separator a French spreadsheet expects.
                std::string n = NombreEnTexte(p == 1 && veille[k] ? *veille[k] : e.nombres[k][p]);
                for (char& c : n)
                    if (c == '.')
                        c = ',';
                s += n;
            }
        }
        s += "\r\n";
    }
    return s;
}

std::filesystem::path DossierDonneesLivrees() {
    // Beside the library (build tree: bin/data), or the installed share folder.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DossierDonneesLivrees), &info) && info.dli_fname) {
        std::filesystem::path lib = std::filesystem::path(info.dli_fname).parent_path();
        std::error_code ec;
        for (auto candidat :
             {lib / installation::DonneesConstruction, lib / installation::DonneesDepuisBibliotheque})
            if (std::filesystem::exists(candidat / NomFichierDepart, ec))
                return candidat;
    }
    return {};
}

} // namespace qv
