// The parts of the year step that belong to windows of their own: they plug in here, and the
// step calls each at its place. An empty one is skipped.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct EtapesAnnee {
    std::function<void()> reactions;      // the press review of the year, modal
    std::function<void()> presidentielle; // the presidential election, modal
    // The announcement of a legislative election: 1 dissolution by the new president,
    // 2 dissolution forced by the polls, 3 the scheduled election.
    std::function<void(int annonce)> annonce;
    std::function<void()> objectifs; // the objectives screen of the legislative election
};
EtapesAnnee& Etapes();

// The end-of-democracy message, with the names in office, when both rights to vote are gone.
std::optional<QString> FinDeLaDemocratie();
inline const QString TitreFinDeLaDemocratie = QStringLiteral("GRAVE ATTEINTE AUX DROITS DE L'HOMME");

// The press review, when the library reports reactions.
void MontrerReactions();
// The elections that fall due after the model run.
void TenirElections();
