// SPDX-License-Identifier: GPL-3.0-or-later
/* Entry points of the Quorvale simulation library.
 *
 * Values cross as NUL-terminated UTF-8 text; integers are 16-bit signed.
 * Variables 127..130 and 171 are names, every other variable a number.
 * Files are read and written in the current directory. */
#ifndef QUORVALE_H
#define QUORVALE_H

#include <stdint.h>

#if defined(_WIN32)
#define QUORVALE_API __declspec(dllexport)
#else
#define QUORVALE_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Size of the caller's buffer for GetQuorvale: at most 49 bytes and a NUL are written. */
#define QUORVALE_TAILLE_TAMPON 50

QUORVALE_API int16_t ChargeQuorvale(const char* nomFichier);
QUORVALE_API int16_t SauveQuorvale(const char* nomFichier);
QUORVALE_API void GetQuorvale(int16_t index, int16_t periode, char* tampon);
QUORVALE_API void SetQuorvale(int16_t index, int16_t periode, const char* texte);
QUORVALE_API void ModelesQuorvale(void);
QUORVALE_API void ExportData(void);
QUORVALE_API int16_t GetNbReac(void);
QUORVALE_API int16_t GetReacNb(int16_t position);
QUORVALE_API int16_t EvalProposition(int16_t equipe);
QUORVALE_API void ResetPop(void);
QUORVALE_API int16_t ChoixCandidat(void);
QUORVALE_API void StopSound(void);

/* Not used by the game: fixes the random generator so that a run can be replayed
 * (headless simulator, tests). A new game otherwise draws a fresh seed. */
QUORVALE_API void GraineQuorvale(uint64_t graine);

/* Not used by the game's twelve: the seed the game in play was drawn or given when it started
 * (0 for a game loaded from a file), so that a journal can replay it. */
QUORVALE_API uint64_t GraineDeLaPartie(void);
/* The program's journal of the game: a text kept with the game, saved in its file (at most
 * 1 MiB; a saved game's own comes back when it is loaded, a new game has none). The reader
 * copies at most taille - 1 bytes and a NUL, and returns the journal's whole length. */
QUORVALE_API void JournalQuorvale(const char* texte);
QUORVALE_API int32_t LireJournalQuorvale(char* tampon, int32_t taille);
/* Not used by the game: a world shock for the simulator's responses. The dollar price of the
 * energy France imports is multiplied by `facteur` (> 0) in the year `annee` only, then goes back;
 * 1 removes the shock. Loading a game or starting one removes them all; they are not saved. */
QUORVALE_API void ChocEnergieQuorvale(int16_t annee, double facteur);

/* Not one of the game's twelve: "Pourquoi ?", for a program that looks for it.
 * quoi = 0: part j of indicator i for the year last computed; indicators 0 growth, 1 unemployment
 * rate, 2 inflation, 3 public balance and 4 external balance in % of GDP, 5 popularity; parts
 * 0 the value the year before, 1..6 the six lever families (money and the franc, taxes and
 * contributions, public spending and benefits, work and ages, structural choices, rights and
 * immigration), 7 the outside world, 8 the economy's own momentum, 9 the value computed;
 * parts 1..8 add up to 9 minus 0. Empty until a year has been computed since the game was
 * started (or loaded from a file without one).
 * quoi = 1: variable i at period j of the shadow game "Et si je n'avais rien fait ?", started
 * with the game and advanced with each year by the same draws and elections but the levers left
 * as they were.
 * quoi = 2, i = 0: growth of France's export markets in % at period j (0..12), what the world
 * did as the game's figures do not show it.
 * quoi = 3, j = 0: lever i as it stood the year before the year explained (the value its
 * family goes back to); a lever in force at another value was changed by the player.
 * quoi = 4: the forecast of the year the next ModelesQuorvale computes, statistic j of
 * indicator i over 100 runs of that year, each with the model's random draws (the world's next
 * year included) made afresh; j = 0 the median, 1 the 10th percentile, 2 the 90th, 3 the mean.
 * i = 0..5: the indicators of quoi 0 with the levers as they stand at period 0; i = 6..11: the
 * same indicators (i - 6) with every lever left as the year before ("Sans rien faire").
 * The call changes nothing (state, random generator, next year); each call computes its
 * forecast (about a millisecond): a program that wants them all asks PrevoirQuorvale.
 * Numbers in their shortest exact form ("." decimal, maybe an exponent); empty when out of range. */
QUORVALE_API void PourquoiQuorvale(int16_t quoi, int16_t i, int16_t j, char* tampon);

/* Not one of the game's twelve: a forecast as a question. The year the next ModelesQuorvale
 * computes, forecast as quoi = 4 does it but with the 43 levers given in `leviers` (in the order
 * the program sends them, each brought within its range as the model brings it), whatever the
 * game holds: nothing changes, the game's levers included. prevision[4 * i + j] receives
 * statistic j of indicator i (i = 0..5, j as quoi = 4). Returns 1, or 0 (prevision untouched)
 * when a lever is not finite or an argument is missing. */
#define QUORVALE_NB_LEVIERS 43
QUORVALE_API int16_t PrevoirQuorvale(const double* leviers, double* prevision);

#ifdef __cplusplus
}
#endif

#endif
