// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the year step that belong to windows of their own: they plug in here, and the
// step calls each at its place. An empty one is skipped. The rules of the step are the game's
// (deroulement.hpp); this only shows what they decide.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "deroulement.hpp"

struct EtapesAnnee {
    std::function<void()> reactions;      // the press review of the year, modal
    std::function<void()> presidentielle; // the presidential election, modal
    // The announcement of a legislative election.
    std::function<void(Annonce annonce)> annonce;
    std::function<void()> objectifs; // the objectives screen of the legislative election
    // Windows of other folders that show one year only: the step closes them with the office's.
    QStringList ecransDeLAnnee;
};
EtapesAnnee& Etapes();

// The press review, when the library reported reactions for the year.
void MontrerReactions(int nombre);
// The elections that fall due after the model run: the presidential one first when due.
void TenirElections(bool presidentielle);
