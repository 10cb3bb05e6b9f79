// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows may read beyond the mirror's entries (miroir.hpp), from the mirror too: its
// past years and the year's reactions, as the library held them at the mirror's last read; the
// shown number form; the sound cues. Nothing here reads the library's present values or
// changes the game.
#pragma once

#include <QString>
#include <QVector>
#include <functional>

#include "formes.hpp"
#include "miroir.hpp"

// The shown number form: a "0" before the point below 1 (" 0.5").
QString FormatNombre(const Valeur& x);
QString FormatNombre(double x);

// Variable k (0..194) p years back (1..13), as a number.
double MPasse(int k, int p);
// The reactions of the last computed year, as reaction numbers, in the library's order.
int NombreReactions();
int NumeroReaction(int position); // position 1..NombreReactions()
QVector<int> Reactions();

// RelireModele = LireModele, then the ministry pages fill themselves from the fresh mirror.
// The window layer registers that second half here.
void RelireModele();
void DefinirChargementPages(std::function<void()> charger);

// History chart data.
struct PointHistorique {
    double valeur;
    int couleur;   // 4 (red) for a negative value, 1 (blue) otherwise
    QString annee; // number-to-text form of the year
};
// The 13 past years of variable k, oldest first.
QVector<PointHistorique> PointsHistorique(int k);

// Sound cues: names are taken, nothing is played.
void JouerSon(const QString& fichier);
void ArreterSon();
