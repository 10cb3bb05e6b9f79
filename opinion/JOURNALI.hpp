// journalistes: the press photo when a government takes office, or the end-of-game picture.
#pragma once

#include <QString>

#include "fenetre.hpp"

class QLabel;
class QPushButton;
class QTimer;

inline const QString NomJournalistes = QStringLiteral("journalistes");

// The two lines under the photo: who governs, who is in opposition.
struct LignesJournalistes {
    QString gouvernent, opposition;
};
LignesJournalistes LignesDesJournalistes();

class Journalistes : public Fenetre {
    Q_OBJECT
public:
    Journalistes();
    // The end of the game: the bridge and its "&C'est fini" button instead of the photographers.
    void MontrerPont();
    QTimer* Timer1() const { return minuterie; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void reject() override;
    void showEvent(QShowEvent* evenement) override;

private:
    void Finir();

    QLabel* photographes;
    QWidget* pont;
    QPushButton* command1;
    QTimer* minuterie;
};

// Shown modally; with pont, the end-of-game picture.
void MontrerJournalistes(bool pont = false);
