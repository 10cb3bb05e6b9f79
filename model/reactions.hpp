// SPDX-License-Identifier: GPL-3.0-or-later
// The press reaction catalogue: a reaction number from the library becomes a French text.
// The templates (five a topic) live in reactions.txt (compiled in), one line each, with slots for the
// leaders' names and the figures; this needs the model layer only, so the simulator uses it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "presse.hpp"

// The four names a template can quote, read from the mirror by who governs (variable 109).
enum class NomReaction { Premier, President, Opposant, Rival };

struct PieceReaction {
    enum class Genre { Texte, Nom, Valeur };
    Genre genre = Genre::Texte;
    QString texte;                          // the literal, for Texte
    NomReaction nom = NomReaction::Premier; // for Nom
    int variable = 0;                       // for Valeur: quoted as TexteBibliothequeA(variable, 1)
};
using GabaritReaction = QList<PieceReaction>;

using catalogue::DernierSujet, catalogue::NumeroReactionValide;

// The assembled text, or the empty text for a number outside the catalogue.
QString TexteReaction(int numero);

// The template of a number; null outside the catalogue.
const GabaritReaction* Gabarit(int numero);
// Every number the catalogue holds, ascending.
QList<int> NumerosReactions();
// What the catalogue's file held that it could not read (empty when sound).
QStringList ErreursCatalogue();

// The slot's name in the catalogue's file, as in {nomPremier}.
QString NomDeSlot(NomReaction nom);
