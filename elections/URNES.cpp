// SPDX-License-Identifier: GPL-3.0-or-later
#include "URNES.hpp"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "JOURNALI.hpp"
#include "champs.hpp"
#include "ecrans.hpp"
#include "fenetre.hpp"
#include "lectures.hpp"
#include "messages.hpp"
#include "miroir.hpp"
#include "noms.hpp"
#include "raccords.hpp"
#include "twips.hpp"
#include "urne.hpp"

std::array<QString, 2> TexteAnnonce(Annonce annonce) {
    switch (annonce) {
    case DissolutionParLePresident:
        return {QStringLiteral(
                    "Le Président de la République a décidé d'utiliser l'article 12 de la Constitution. "
                    "Pour garantir la stabilité des institutions, après que les français l'ont porté au "
                    "pouvoir sans équivoque, il prononce la dissolution de l'Assemblée Nationale."),
                QStringLiteral(
                    "Des élections vont avoir lieu afin de conduire au Palais Bourbon une majorité plus "
                    "conforme à l'opinion actuelle des électeurs.")};
    case DissolutionParLesSondages:
        return {QStringLiteral(
                    "Comme les sondages le démontrent à l'envi, les français sont las d'une majorité "
                    "parlementaire qui soutient un gouvernement incapable de faire face aux difficultés "
                    "actuelles."),
                QStringLiteral(
                    "Conformément à l'article 12 du titre II de la Constitution, le Président de la "
                    "République prononce la dissolution de l'Assemblée Nationale. De nouvelles élections "
                    "vont être organisées.")};
    case LegislativesPrevues:
        return {QStringLiteral(
                    "Les articles 24 et 25 du titre IV de la Constitution, ainsi qu'une loi organique, "
                    "prévoient le renouvellement des députés au bout de cinq ans."),
                QStringLiteral(
                    "Des élections législatives sont donc organisées. La majorité qui sortira des urnes "
                    "soutiendra un gouvernement dont le chef, le Premier Ministre, sera nommé par le "
                    "Président (art. 8). Toutefois, les articles 49 et 50 de la Constitution signifient "
                    "que c'est l'assemblée qui détermine le choix du chef du gouvernement.")};
    case PasDeLegislatives:
        break;
    }
    return {};
}

namespace {

const QColor BleuFonce{0x00, 0x00, 0x80};

// The count panel: a click on it hurries the count.
class Comptage : public QWidget {
  public:
    Comptage(QWidget* parent, std::function<void()> clic) : QWidget(parent), clic(std::move(clic)) {}

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            clic();
    }

  private:
    std::function<void()> clic;
};

// Rows of the objectives form and of the count, in panel twips.
constexpr int HautFormulaire = 2640;
constexpr int ColonneChamps[] = {2880, 4320};
constexpr int LargeurChamp = 960;

} // namespace

AuxUrnes::AuxUrnes(BureauDeJeu* b) : bureau(b) {
    setObjectName(QString(ecran::AuxUrnes));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    Titre = Etiquette(this, QStringLiteral("Titre"), QStringLiteral("Elections Législatives"),
                      Twips(120, 120, 8700, 420), Qt::AlignCenter, 13.5);
    QPalette bleu = Titre->palette();
    bleu.setColor(QPalette::WindowText, BleuFonce);
    Titre->setPalette(bleu);
    Msg1 = Etiquette(this, QStringLiteral("Msg1"), {}, Twips(360, 600, 8220, 800),
                     Qt::AlignLeft | Qt::AlignTop, 9.75);
    Msg2 = Etiquette(this, QStringLiteral("Msg2"), {}, Twips(360, 1440, 8220, 1080),
                     Qt::AlignLeft | Qt::AlignTop, 9.75);
    Msg1->setWordWrap(true);
    Msg2->setWordWrap(true);

    ChoixObjectifs = new QWidget(this);
    ChoixObjectifs->setObjectName(QStringLiteral("ChoixObjectifs"));
    ChoixObjectifs->setGeometry(Twips(0, HautFormulaire, 8940, 3300));
    for (int c = 0; c < 2; ++c) {
        Blaze[size_t(c)] =
            Etiquette(ChoixObjectifs, QStringLiteral("Blaze(%1)").arg(c), {},
                      Twips(ColonneChamps[c] - 240, 0, LargeurChamp + 480, 255), Qt::AlignCenter);
        QFont gras = Blaze[size_t(c)]->font();
        gras.setBold(true);
        Blaze[size_t(c)]->setFont(gras);
    }
    for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
        const LigneObjectif& ligne = LignesObjectifs[r];
        int y = 360 + 420 * int(r);
        Etiquette(ChoixObjectifs, {}, QString::fromUtf8(ligne.legende), Twips(240, y, 2520, 315));
        for (int c = 0; c < 2; ++c) {
            auto* champ = new QLineEdit(ChoixObjectifs);
            champ->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromUtf8(ligne.urnes)).arg(c));
            champ->setGeometry(Twips(ColonneChamps[c], y, LargeurChamp, 315));
            ChampObjectif(champ, ligne, [this, c, &ligne] {
                return TexteSimple(Arrondi2(MNombre(etat.objectifs[size_t(c)] + ligne.decalage)));
            });
            Objectifs[size_t(c)][r] = champ;
        }
        Etiquette(ChoixObjectifs, {}, QString::fromUtf8(ligne.uniteUrnes), Twips(5400, y, 900, 315));
    }
    const int yMaintien = 360 + 420 * 4;
    Etiquette(ChoixObjectifs, {}, QStringLiteral("Maintien de la valeur du Franc"),
              Twips(240, yMaintien, 2600, 315));
    for (int c = 0; c < 2; ++c) {
        auto* maintien = new QCheckBox(ChoixObjectifs);
        maintien->setObjectName(QStringLiteral("obj_maintien(%1)").arg(c));
        maintien->setGeometry(Twips(ColonneChamps[c] + LargeurChamp / 2 - 105, yMaintien, 300, 315));
        Maintien[size_t(c)] = maintien;
    }
    auto* consigne =
        Etiquette(ChoixObjectifs, QStringLiteral("Consigne"),
                  QStringLiteral("Indiquez ci-contre les nouveaux objectifs choisis par les équipes en "
                                 "compétition. Cliquez sur Voter pour procéder à l'élection."),
                  Twips(6480, 360, 2280, 1440), Qt::AlignLeft | Qt::AlignTop);
    consigne->setWordWrap(true);
    Legislatives = new QPushButton(QStringLiteral("&Voter"), ChoixObjectifs);
    Legislatives->setObjectName(QStringLiteral("Legislatives"));
    Legislatives->setGeometry(Twips(7080, 2160, 1215, 375));
    connect(Legislatives, &QPushButton::clicked, this, &AuxUrnes::Voter);
    // Column by column, as the player fills one team's programme then the other's.
    QWidget* avant = nullptr;
    for (int c = 0; c < 2; ++c)
        for (QWidget* w :
             {static_cast<QWidget*>(Objectifs[size_t(c)][0]), static_cast<QWidget*>(Objectifs[size_t(c)][1]),
              static_cast<QWidget*>(Objectifs[size_t(c)][2]), static_cast<QWidget*>(Objectifs[size_t(c)][3]),
              static_cast<QWidget*>(Maintien[size_t(c)])}) {
            if (avant)
                setTabOrder(avant, w);
            avant = w;
        }
    setTabOrder(avant, Legislatives);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntervalleComptage);
    connect(Timer1, &QTimer::timeout, this, &AuxUrnes::Tick);

    Urnes = new Comptage(this, [this] { Timer1->setInterval(IntervalleAccelere); });
    Urnes->setObjectName(QStringLiteral("Urnes"));
    Urnes->setGeometry(Twips(0, HautFormulaire, 8940, 3300));
    const int gauches[] = {2400, 5160};
    for (int i = 0; i < 2; ++i) {
        Urne_[size_t(i)] =
            new Urne(Urnes, QStringLiteral("Urne(%1)").arg(i), Twips(gauches[i], 0, 1215, 1455));
        Candidat[size_t(i)] = Etiquette(Urnes, QStringLiteral("Candidat(%1)").arg(i), {},
                                        Twips(gauches[i] - 600, 1560, 2415, 255), Qt::AlignCenter);
        Part[size_t(i)] = Etiquette(Urnes, QStringLiteral("Part(%1)").arg(i), {},
                                    Twips(gauches[i] - 600, 1800, 2415, 255), Qt::AlignCenter, 9.75);
    }
    Comment =
        Etiquette(Urnes, QStringLiteral("Comment"), {}, Twips(240, 2040, 8460, 450), Qt::AlignCenter, 9.75);
    Comment->setWordWrap(true);
    FinLegislatives = new QPushButton(QStringLiteral("&Fermer"), Urnes);
    FinLegislatives->setObjectName(QStringLiteral("FinLégislatives"));
    FinLegislatives->setGeometry(Twips(7080, 2520, 1215, 375));
    FinLegislatives->setEnabled(false);
    connect(FinLegislatives, &QPushButton::clicked, this, &AuxUrnes::Fermer);
    Urnes->hide();
    hide();
}

void AuxUrnes::Informations(bool actives) {
    if (QMenu* m = bureau->Menu(QStringLiteral("Informations")))
        m->menuAction()->setEnabled(actives);
}

void AuxUrnes::Annoncer(Annonce a) {
    annonce = a;
    ChoixObjectifs->hide();
    Urnes->hide();
    bureau->MontrerPanneau(this);
    auto [premier, second] = TexteAnnonce(annonce);
    Msg1->setText(premier);
    Msg2->setText(second);
}

void AuxUrnes::OuvrirObjectifs() {
    if (!isVisible())
        bureau->MontrerPanneau(this);
    Urnes->hide();
    ChoixObjectifs->show();
    etat = OuvrirLegislatives(annonce);
    for (size_t c = 0; c < 2; ++c) {
        Blaze[c]->setText(etat.noms[c]);
        const Promesses promesses = PromessesEnCours(etat.objectifs[c]);
        for (size_t r = 0; r < LignesObjectifs.size(); ++r)
            Objectifs[c][r]->setText(promesses.objectifs[r]);
        Maintien[c]->setChecked(promesses.maintien);
        const bool modifiable = c == 0 || !etat.solo;
        for (QLineEdit* champ : Objectifs[c])
            champ->setEnabled(modifiable);
        Maintien[c]->setEnabled(modifiable);
    }
    Legislatives->setDefault(true);
    Objectifs[0][0]->setFocus();
    Sablier(false);
}

void AuxUrnes::Voter() {
    // A second click (a double click, a key held down) finds the election already voted.
    if (!LegislativesOuvertes())
        return;
    Sablier(true);
    std::array<Promesses, 2> promesses;
    for (size_t c = 0; c < (etat.solo ? 1 : 2); ++c) {
        for (size_t r = 0; r < LignesObjectifs.size(); ++r) {
            // "&Voter" from the keyboard leaves no field: the one still being typed is checked here.
            QLineEdit* champ = Objectifs[c][r];
            const QString texte = BornerObjectif(LignesObjectifs[r], champ->text());
            // A text with no number leaves the value in force: the field shows it.
            champ->setText(
                texte == champ->text() && SansNombre(texte)
                    ? TexteSimple(Arrondi2(MNombre(etat.objectifs[c] + LignesObjectifs[r].decalage)))
                    : texte);
            promesses[c].objectifs[r] = champ->text();
        }
        promesses[c].maintien = Maintien[c]->isChecked();
    }
    raccord::FermerEcrans();
    const std::optional<ResultatLegislatives> vote = VoterLegislatives(promesses);
    if (!vote) {
        Sablier(false);
        return;
    }
    if (vote->catastrophique)
        Message(QString::fromUtf8(TitrePromessesCatastrophiques),
                QString::fromUtf8(TextePromessesCatastrophiques), Icone::Exclamation);
    score = vote->score;
    perdu = vote->perdu;
    resultat = vote->resultat;
    commentaire = vote->commentaire;

    ChoixObjectifs->hide();
    Comment->clear();
    for (QLabel* p : Part)
        p->clear();
    for (Urne* u : Urne_)
        u->Remplir(0);
    Urnes->show();
    Candidat[0]->setText(vote->noms[0]);
    Candidat[1]->setText(vote->noms[1]);
    comptage.Commencer(resultat[0], resultat[1]);
    Timer1->setInterval(IntervalleComptage);
    Timer1->start();
    FinLegislatives->setEnabled(false);
    Informations(false);
    JouerSon(QStringLiteral("qvrdrum.wav"));
}

void AuxUrnes::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(e);
    QPushButton* bouton = ChoixObjectifs->isVisible() ? Legislatives
                          : Urnes->isVisible()        ? FinLegislatives
                                                      : nullptr;
    if (bouton && bouton->isEnabled())
        bouton->click();
}

void AuxUrnes::Tick() {
    bool fini = comptage.Tour();
    for (int i = 0; i < 2; ++i)
        Urne_[size_t(i)]->Remplir(comptage.Hauteur(i));
    if (!fini)
        return;
    Comment->setText(commentaire);
    for (int i = 0; i < 2; ++i)
        Part[size_t(i)]->setText(PartDeLUrne(resultat[size_t(i)]));
    FinLegislatives->setEnabled(true);
    FinLegislatives->setDefault(true);
    FinLegislatives->setFocus();
    Timer1->stop();
    Sablier(false);
}

void AuxUrnes::Fermer() {
    // Closed once per vote: a second click finds nothing left to close.
    if (!DernieresLegislatives())
        return;
    Sablier(true);
    bureau->RetirerPanneau();
    Informations(true);
    const bool finDePartie = FermerLegislatives();
    if (perdu) {
        if (finDePartie) {
            Sablier(false);
            raccord::MontrerBilanDeFin();
            bureau->hide();
            MontrerJournalistes(true);
            Sablier(true);
            raccord::MontrerLancement();
        } else {
            MontrerJournalistes(false);
        }
    }
    Sablier(false);
}

AuxUrnes* PanneauElectoral() {
    BureauDeJeu* b = raccord::LeBureau();
    if (!b)
        return nullptr;
    if (auto* p = b->findChild<AuxUrnes*>())
        return p;
    auto* p = new AuxUrnes(b);
    p->setParent(b->centralWidget());
    p->hide();
    return p;
}
