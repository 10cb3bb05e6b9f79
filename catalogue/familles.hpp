// "Pourquoi ?": the causes a year's change is split into. The library computes with them and the
// program names them, so both read this one table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "indices.hpp"

namespace catalogue {

// The player's levers in six families, then the outside world: seven causes.
enum class Cause : uint8_t { Monnaie, Impots, Depenses, Travail, Structures, Droits, Monde };
inline constexpr int NbCauses = 7;
inline constexpr int NbFamilles = 6;

namespace detail {
inline constexpr int16_t Monnaie[] = {57, 51};
inline constexpr int16_t Impots[] = {26, 27, 7, 8};
inline constexpr int16_t Depenses[] = {13, 15, 28, 29, 30, 49, 50};
inline constexpr int16_t Travail[] = {12, 33, 42, 44, 45, 17};
inline constexpr int16_t Structures[] = {9,   176, 177, 178, 179, 180, 181, 182, 183,
                                         184, 185, 186, 187, 188, 189, 190, 191, 192};
inline constexpr int16_t Droits[] = {0, 23, 131, 132, 133, 134};
} // namespace detail

// The levers of family f (0..5); together they are every lever, each once.
inline constexpr std::array<std::span<const int16_t>, NbFamilles> Familles = {
    std::span<const int16_t>(detail::Monnaie),    std::span<const int16_t>(detail::Impots),
    std::span<const int16_t>(detail::Depenses),   std::span<const int16_t>(detail::Travail),
    std::span<const int16_t>(detail::Structures), std::span<const int16_t>(detail::Droits)};

// The indicators whose change is split, in this order.
enum class Indicateur : uint8_t { Croissance, Chomage, Inflation, SoldePublic, SoldeExterieur, Popularite };
inline constexpr int NbIndicateurs = 6;

// How an indicator reads from the variables: the variable, or 100 × it over the divisor
// (0 when the divisor is 0).
struct LectureIndicateur {
    int16_t variable;
    int16_t diviseur = -1;
};
inline constexpr std::array<LectureIndicateur, NbIndicateurs> Lectures = {{
    {nom::cpib},
    {nom::tcho},
    {nom::inf},
    {nom::dfpu, nom::pib},
    {nom::tdex},
    {nom::Popularite},
}};

// The parts of one indicator's change, as the library gives them: its value the year before,
// the seven causes, the remainder (the economy's own momentum), its value in the year computed.
inline constexpr int PartAvant = 0;
inline constexpr int PartCause0 = 1;
inline constexpr int PartReste = PartCause0 + NbCauses;
inline constexpr int PartApres = PartReste + 1;
inline constexpr int NbParts = PartApres + 1;

} // namespace catalogue
