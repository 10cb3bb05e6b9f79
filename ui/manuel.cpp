#include "manuel.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

Manuel LireManuel(const QString& contenu) {
    static const QRegularExpression entete(QStringLiteral("^=\\s*(\\d+)\\s*(.*)$"));
    Manuel manuel;
    Sujet* courant = nullptr;
    const QStringList lignes = contenu.split(QLatin1Char('\n'));
    for (QString ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        if (ligne.startsWith(QLatin1Char('#')))
            continue;
        auto m = entete.match(ligne);
        if (m.hasMatch()) {
            int n = m.captured(1).toInt();
            courant = &manuel[n];
            courant->numero = n;
            courant->titre = m.captured(2).trimmed();
            courant->texte.clear();
        } else if (courant) {
            courant->texte += ligne + QLatin1Char('\n');
        }
    }
    for (Sujet& s : manuel)
        s.texte = s.texte.trimmed();
    return manuel;
}

namespace {

QString Lien(int n, const QString& texte) {
    return QStringLiteral("<a href=\"sujet:%1\">%2</a>").arg(n).arg(texte.toHtmlEscaped());
}

QString Liens(const Manuel& manuel, const QString& texte) {
    static const QRegularExpression lien(QStringLiteral("\\[\\[(\\d+)(?:\\|([^\\]]*))?\\]\\]"));
    QString html;
    qsizetype depuis = 0;
    for (auto it = lien.globalMatch(texte); it.hasNext();) {
        auto m = it.next();
        html += texte.mid(depuis, m.capturedStart() - depuis).toHtmlEscaped();
        int n = m.captured(1).toInt();
        QString libelle = m.captured(2);
        if (libelle.isEmpty())
            libelle = manuel.contains(n) ? manuel[n].titre : QStringLiteral("sujet %1").arg(n);
        html += Lien(n, libelle);
        depuis = m.capturedEnd();
    }
    return html + texte.mid(depuis).toHtmlEscaped();
}

QString Corps(const Manuel& manuel, const QString& texte) {
    QString html;
    const QStringList paragraphes = texte.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")), Qt::SkipEmptyParts);
    for (const QString& p : paragraphes) {
        QStringList phrase;
        QString liste;
        auto finirPhrase = [&] {
            if (!phrase.isEmpty())
                html += QStringLiteral("<p>") + Liens(manuel, phrase.join(QLatin1Char(' '))) + QStringLiteral("</p>");
            phrase.clear();
        };
        auto finirListe = [&] {
            if (!liste.isEmpty())
                html += QStringLiteral("<ul>") + liste + QStringLiteral("</ul>");
            liste.clear();
        };
        const QStringList lignes = p.split(QLatin1Char('\n'));
        for (const QString& l : lignes) {
            if (l.startsWith(QLatin1String("- "))) {
                finirPhrase();
                liste += QStringLiteral("<li>") + Liens(manuel, l.mid(2).trimmed()) + QStringLiteral("</li>");
            } else {
                finirListe();
                phrase << l.trimmed();
            }
        }
        finirPhrase();
        finirListe();
    }
    return html;
}

} // namespace

QString PageManuel(const Manuel& manuel, int numero) {
    auto it = manuel.constFind(numero);
    if (it == manuel.constEnd() || it->texte.isEmpty()) {
        QString titre = it == manuel.constEnd() || it->titre.isEmpty() ? QStringLiteral("Sujet n° %1").arg(numero)
                                                                         : it->titre.toHtmlEscaped();
        return QStringLiteral("<h2>%1</h2><p>Ce sujet n’est pas encore rédigé dans le manuel.</p><p>%2</p>")
            .arg(titre, Lien(1, QStringLiteral("Retour au sommaire")));
    }
    QString html = QStringLiteral("<h2>%1</h2>").arg(it->titre.toHtmlEscaped()) + Corps(manuel, it->texte);
    if (numero == 1) {
        QString table;
        for (const Sujet& s : manuel)
            if (s.numero != 1 && !s.texte.isEmpty())
                table += QStringLiteral("<li>") + Lien(s.numero, s.titre) + QStringLiteral("</li>");
        if (!table.isEmpty())
            html += QStringLiteral("<h3>Tous les sujets</h3><ul>") + table + QStringLiteral("</ul>");
    } else {
        html += QStringLiteral("<p>") + Lien(1, QStringLiteral("Retour au sommaire")) + QStringLiteral("</p>");
    }
    return html;
}

namespace {
QString& CheminImpose() {
    static QString c;
    return c;
}
} // namespace

QString DossierDonnees() {
    QString programme = QCoreApplication::applicationDirPath();
    for (const QString& candidat : {programme + QStringLiteral("/data"), programme + QStringLiteral("/../share/quorvale")})
        if (QFileInfo(candidat).isDir())
            return QDir(candidat).absolutePath();
    return programme + QStringLiteral("/data");
}

QString CheminManuel() {
    return CheminImpose().isEmpty() ? DossierDonnees() + QStringLiteral("/qvridoc.txt") : CheminImpose();
}

void DefinirCheminManuel(const QString& chemin) { CheminImpose() = chemin; }
