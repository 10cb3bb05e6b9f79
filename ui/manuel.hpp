// The game's manual: one UTF-8 text file of numbered topics.
//
//   # a comment line
//   = 12 Cours de la Bourse          a topic: its number, then its title
//   A paragraph, on one or more lines. [[54|Le PIB]] links to topic 54, [[54]] uses its title.
//   - a list item
//
// Paragraphs are separated by blank lines. Topic 1 is the index: its text, then every topic.
#pragma once

#include <QMap>
#include <QString>

struct Sujet {
    int numero = 0;
    QString titre;
    QString texte;  // as written, without the heading line
};

using Manuel = QMap<int, Sujet>;

Manuel LireManuel(const QString& contenu);
// The topic as HTML for the viewer; a topic without text gets a page that says so.
QString PageManuel(const Manuel& manuel, int numero);

// Where the manual file is: the shipped data folder unless a test says otherwise.
QString CheminManuel();
void DefinirCheminManuel(const QString& chemin);
// The folder of the shipped data: bin/data in the build tree, share/quorvale once installed.
QString DossierDonnees();
