// SPDX-License-Identifier: GPL-3.0-or-later
// The shared routines: the only code that talks to the library about values. The windows see
// only what reads (lectures.hpp); the writes, the year step and the files are the model's.
#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "formes.hpp"
#include "lectures.hpp"
#include "miroir.hpp"

// --- Number and text forms ---------------------------------------------------------------

void Borner(double min, double& x, double max);
QString BornerTexte(double min, const QString& texte, double max, const QString& lettre = {});
double Maxi(double a, double b);
double Mini(double a, double b);
// Advisers' rounding with bounds: max above, min below, else Arrondi2.
double BornerArrondi(double min, double x, double max);

// --- Library reads and writes ------------------------------------------------------------

// Variable k as the library holds it now (k = 0..194), or at period p (1..13 years back): the
// model's own reads, the windows read the mirror.
Valeur ValeurBibliotheque(int k);
// The same read as EnNombre or EnTexte.
double NombreBibliotheque(int k);
QString TexteBibliotheque(int k);
QString TexteBibliothequeA(int k, int p);
double NombreBibliothequeA(int k, int p);
// Raw text of variable k at period p, as the library wrote it into a 50-space buffer.
QString TexteBrut(int k, int p);
// The same of a "Pourquoi ?" request (quorvale.h), empty when the library has none.
QString TextePourquoi(int quoi, int i, int j);
// The writers: to the library alone (the mirror is read afresh after), or to both stores.
void EcrireBibliotheque(int k, const Valeur& v);
void EcrireMiroirEtBibliotheque(int k, const Valeur& v);
void LireModele();
// The 43 levers of the mirror, in the order sent: the year step and the save do it first.
void EcrireLeviers();

// --- The library's calls of a game, in the order it must see them ------------------------

// The year step's library half: levers sent, the model run, the old export deleted, the new
// export written, the full mirror read. `occupe` (true, then false) brackets the export and
// the read, while the office's menus must not be used. Without `exporter`, no export file is
// touched (the simulator's runs).
void PasserAnnee(const std::function<void(bool occupe)>& occupe = {}, bool exporter = true);
// The library's export file of the current state, written afresh.
void EcrireExport();
// A new game: the library loads the 1989 starting state. False when it is missing or damaged.
bool ChargerDepart();
// A saved game by its file name (with its extension). False when the library refuses it.
bool ChargerPartie(const QString& fichier);
// Sends the levers, then saves the whole state under that file name.
bool SauverPartie(const QString& fichier);
// Election scores (-1, 0 or 1, see the legislative election), the popularity reset after a
// defeat and the library's choice of the camp that takes office.
int EvaluerProposition(int equipe);
void ReinitialiserPopularite();
int ChoixDuCandidat();
// Replayable runs; false when the library cannot fix its seed.
bool FixerGraine(uint64_t graine);
// The seed the game in play started with; nothing when the library keeps no journal.
std::optional<uint64_t> GraineDeDepart();
// The game's journal as the library keeps it with the game (empty when it keeps none).
void EcrireJournal(const QByteArray& texte);
QByteArray LireJournal();
// The dollar price of imported energy multiplied by `facteur` in the year `annee` only (the
// simulator's world shock); false when the library cannot.
bool ChocEnergie(int annee, double facteur);
