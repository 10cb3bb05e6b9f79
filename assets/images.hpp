#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QStringList>

// Les images du jeu, compilées dans le programme.
//
// Noms reconnus (taille d'origine) :
//   "intro"          640 × 480  générique : le titre, le graphique, le grimpeur
//   "bureau"         640 × 480  le bureau vu du fauteuil du chef du gouvernement
//   "portrait1".."portrait12"   membres assis dans le fauteuil, fond transparent,
//                    140 à 230 de large ; 1..6 premier gouvernement, 7..12 second,
//                    chacun dans l'ordre Économie, Affaires sociales, Intérieur,
//                    Directeur de Cabinet, Directeur de la Prévision, Gouverneur
//   "photographes"   561 × 292  noir et blanc, la conférence de presse
//   "findepartie"    562 × 385  noir et blanc, le clochard sous le pont
//   "icone"           32 × 32   icône du programme (toute taille carrée), fond transparent
//   "graphe"          11 × 9    symbole des boutons de graphique, fond transparent
//
// Les images en couleurs n'emploient que les 16 couleurs VGA ; les images noir
// et blanc que des gris. Une taille vide donne la taille d'origine.

QImage ImageJeu(const QString& nom, QSize taille = {});
QPixmap PixmapJeu(const QString& nom, QSize taille = {});

// Taille d'origine ; vide si le nom est inconnu.
QSize TailleImage(const QString& nom);
QStringList NomsImages();

// L'icône en 16, 32, 48, 64, 128 et 256 pixels.
QIcon IconeJeu();

// Coin haut-gauche du portrait k (1..12) dans l'image "bureau", à sa taille
// d'origine : centré sur le fauteuil, le bas posé sur le bord du bureau
// (voir BordBureau). Renvoie (0, 0) pour un k hors de 1..12.
// Portraits de 198 de haut, donc tous en y = 64 ; x = 199, 210, 183, 205, 201,
// 188 pour 1..6 et 208, 194, 196, 210, 190, 185 pour 7..12. Le bureau ne montre
// que 596 × 420 : zones cliquables et portraits y tiennent.
QPoint PositionPortrait(int k);

// Repères du fauteuil dans l'image "bureau" : axe vertical et ligne du bord
// arrière du bureau, sur laquelle reposent les portraits.
constexpr int AxeFauteuil = 298;
constexpr int BordBureau = 262;
