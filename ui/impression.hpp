// Printing a window as it is shown, without its bottom strip.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

// Asks for the printer; false when the player cancels. Tests replace it.
using DialogueImpression = std::function<bool(QPrinter&)>;
void DefinirDialogueImpression(DialogueImpression dialogue);

// Print dialog, strip hidden, the client area printed at its screen size, strip shown again.
// A cancel or any failure ends it silently.
void ImprimerFenetre(QWidget* fenetre, QWidget* bandeau);
