// SPDX-License-Identifier: GPL-3.0-or-later
// AuxUrnes: the legislative election, a panel of the office that replaces the desk from the
// announcement to the closing of the count.
#pragma once

#include <QWidget>
#include <array>

#include "deroulement.hpp"
#include "scrutin.hpp"

class BureauDeJeu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class Urne;

// The announcements' two paragraphs: 1 dissolution by a new president, 2 dissolution forced
// by the polls, 3 the scheduled election.
std::array<QString, 2> TexteAnnonce(Annonce annonce);

class AuxUrnes : public QWidget {
    Q_OBJECT
  public:
    explicit AuxUrnes(BureauDeJeu* bureau);

    void Annoncer(Annonce annonce);
    void OuvrirObjectifs();
    void Voter();  // "&Voter"
    void Tick();   // Timer1
    void Fermer(); // "&Fermer"

    double Score() const { return score; }
    int Resultat(int i) const { return resultat[size_t(i & 1)]; }
    bool Perdu() const { return perdu; }

    QLabel* Titre;
    QLabel* Msg1;
    QLabel* Msg2;
    QWidget* ChoixObjectifs;
    std::array<QLabel*, 2> Blaze{};
    // Per column (0 the governing team): growth, unemployment, inflation, external balance.
    std::array<std::array<QLineEdit*, 4>, 2> Objectifs{};
    std::array<QCheckBox*, 2> Maintien{};
    QPushButton* Legislatives;
    QWidget* Urnes;
    std::array<Urne*, 2> Urne_{};
    std::array<QLabel*, 2> Candidat{};
    std::array<QLabel*, 2> Part{}; // the rounded share, once counted
    QLabel* Comment;
    QPushButton* FinLegislatives;
    QTimer* Timer1;

  protected:
    // Enter presses the panel's default button, as it would in a dialog.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void Informations(bool actives);

    BureauDeJeu* bureau;
    Annonce annonce = LegislativesPrevues;
    OuvertureLegislatives etat{};
    double score = 0;
    std::array<int, 2> resultat{};
    bool perdu = false;
    QString commentaire;
    Depouillement comptage;
};

// The panel of the open office, built on first use.
AuxUrnes* PanneauElectoral();
