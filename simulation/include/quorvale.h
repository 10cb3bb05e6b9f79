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

#ifdef __cplusplus
}
#endif

#endif
