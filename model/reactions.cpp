// SPDX-License-Identifier: GPL-3.0-or-later
#include "reactions.hpp"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

#include "miroir.hpp"
#include "routines.hpp"

namespace {

struct Catalogue {
    QHash<int, GabaritReaction> gabarits;
    QList<int> numeros;
    QStringList erreurs;
};

const struct {
    NomReaction nom;
    const char* slot;
} NomsDeSlots[] = {
    {NomReaction::Premier, "nomPremier"},
    {NomReaction::President, "nomPresident"},
    {NomReaction::Opposant, "nomOpposant"},
    {NomReaction::Rival, "nomRival"},
};

// A template line: pieces of literal text around {nomXxx} and {vK} slots.
bool LireGabarit(const QString& texte, GabaritReaction& gabarit, QString& erreur) {
    static const QRegularExpression slot(QStringLiteral("\\{([^{}]*)\\}"));
    qsizetype depuis = 0;
    auto litteral = [&](qsizetype jusqua) {
        QString morceau = texte.mid(depuis, jusqua - depuis);
        if (morceau.contains('{') || morceau.contains('}')) {
            erreur = QStringLiteral("accolade isolée");
            return false;
        }
        if (!morceau.isEmpty())
            gabarit.push_back({PieceReaction::Genre::Texte, morceau});
        return true;
    };
    for (auto it = slot.globalMatch(texte); it.hasNext();) {
        auto m = it.next();
        if (!litteral(m.capturedStart()))
            return false;
        const QString nom = m.captured(1);
        PieceReaction piece;
        bool connu = false;
        for (const auto& n : NomsDeSlots) {
            if (nom == QLatin1String(n.slot)) {
                piece.genre = PieceReaction::Genre::Nom;
                piece.nom = n.nom;
                connu = true;
            }
        }
        if (!connu && nom.startsWith('v')) {
            bool ok = false;
            int k = nom.mid(1).toInt(&ok);
            if (ok && k >= 0 && k < catalogue::NbVariables) {
                piece.genre = PieceReaction::Genre::Valeur;
                piece.variable = k;
                connu = true;
            }
        }
        if (!connu) {
            erreur = QStringLiteral("emplacement inconnu {%1}").arg(nom);
            return false;
        }
        gabarit.push_back(piece);
        depuis = m.capturedEnd();
    }
    return litteral(texte.size());
}

Catalogue Charger() {
    Catalogue c;
    QFile f(QStringLiteral(":/opinion/reactions.txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        c.erreurs << QStringLiteral("catalogue des réactions introuvable");
        return c;
    }
    const QStringList lignes = QString::fromUtf8(f.readAll()).split('\n');
    for (int i = 0; i < lignes.size(); ++i) {
        // Only the line end is cut: some texts end in a space.
        QString ligne = lignes[i];
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty() || ligne.startsWith('#'))
            continue;
        auto erreur = [&](const QString& quoi) {
            c.erreurs << QStringLiteral("ligne %1 : %2").arg(i + 1).arg(quoi);
        };
        qsizetype tab = ligne.indexOf('\t');
        bool ok = false;
        int numero = tab > 0 ? ligne.left(tab).toInt(&ok) : 0;
        if (!ok || !NumeroReactionValide(numero)) {
            erreur(QStringLiteral("numéro de réaction attendu"));
            continue;
        }
        if (c.gabarits.contains(numero)) {
            erreur(QStringLiteral("réaction %1 en double").arg(numero));
            continue;
        }
        GabaritReaction g;
        QString pourquoi;
        if (!LireGabarit(ligne.mid(tab + 1), g, pourquoi)) {
            erreur(pourquoi);
            continue;
        }
        c.gabarits.insert(numero, g);
        c.numeros << numero;
    }
    std::sort(c.numeros.begin(), c.numeros.end());
    return c;
}

const Catalogue& LeCatalogue() {
    static const Catalogue c = Charger();
    return c;
}

QString Nom(int k) {
    return EstTexte(M(k)) ? std::get<QString>(M(k)) : QString();
}

} // namespace

QString NomDeSlot(NomReaction nom) {
    for (const auto& n : NomsDeSlots)
        if (n.nom == nom)
            return QLatin1String(n.slot);
    return {};
}

const GabaritReaction* Gabarit(int numero) {
    auto it = LeCatalogue().gabarits.constFind(numero);
    return it == LeCatalogue().gabarits.constEnd() ? nullptr : &*it;
}

QList<int> NumerosReactions() {
    return LeCatalogue().numeros;
}
QStringList ErreursCatalogue() {
    return LeCatalogue().erreurs;
}

QString TexteReaction(int numero) {
    // The names first, whatever the number: the government side decides who is who.
    const bool equipe1 = MDrapeau(nom::Equipe1Gouverne);
    const QString premier = Nom(equipe1 ? 127 : 128), opposant = Nom(equipe1 ? 128 : 127);
    const QString president = Nom(equipe1 ? 129 : 130), rival = Nom(equipe1 ? 130 : 129);
    const GabaritReaction* g = Gabarit(numero);
    if (!g)
        return {};
    QString texte;
    for (const PieceReaction& p : *g) {
        switch (p.genre) {
        case PieceReaction::Genre::Texte:
            texte += p.texte;
            break;
        case PieceReaction::Genre::Valeur:
            texte += TexteBibliothequeA(p.variable, 1);
            break;
        case PieceReaction::Genre::Nom:
            switch (p.nom) {
            case NomReaction::Premier:
                texte += premier;
                break;
            case NomReaction::President:
                texte += president;
                break;
            case NomReaction::Opposant:
                texte += opposant;
                break;
            case NomReaction::Rival:
                texte += rival;
                break;
            }
            break;
        }
    }
    return texte;
}
