// What the objective fields of the teams' window and of the election panel share: their text
// selected whole on entry, their bounds on leaving, their help topic on F1.
#pragma once

#include <functional>

class QLineEdit;
class QWidget;
struct LigneObjectif;

// F1 on the control opens the manual at that topic.
void AideSurF1(QWidget* controle, int sujet);
// Runs on every focus gained by the control, before anything else sees it.
void SurFocus(QWidget* controle, std::function<void()> action);
// Selects the field's text whole whenever it gains the focus.
void ToutSelectionner(QLineEdit* champ);
// Selection on entry, bounds on leaving, help topic: everything an objective field does.
void ChampObjectif(QLineEdit* champ, const LigneObjectif& ligne);
