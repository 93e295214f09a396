#pragma once

#include <QImage>
#include <QSize>

// The pictures of the design surface, drawn at run time at the sheet's scale
// (17 px per cell). Pictures that are shown over the white sheet (the green
// grid, the rubber band, the strips) have a transparent background, so that
// composing them for printing gives the same picture as the screen.
namespace resimler {

// Outline colour of the green bubbles of the sheet.
inline constexpr QRgb YesilCizgi = qRgb(192, 220, 192);

// The sheet the user draws on (Image1): 850 x 1190, a green-outlined bubble in
// every cell of the 50 columns and of the first tmSayi rows. A row count of 0
// or less draws none; one above 70 draws the 70 rows the picture holds.
QImage yesilIzgara(int tmSayi);

// White picture of the given size with a red-outlined, white-filled bubble in
// every cell that starts inside it: the template of every field area (Image2 is
// this at 849 x 1189).
QImage kirmiziBaloncuklar(QSize boyut);

// The rubber band's picture (bevel1): 850 x 1189, a filled red disc with a dark
// outline in every cell of 50 x 70, and a thin dark line 2 px inside the edges.
QImage tamKirmiziIzgara();

// A timing-mark strip, 20 x 1190: for each row k = 1..70 the number k and a
// short black timing mark; the number on the left and the mark on the right
// for the left-hand strip, the other way round for the right-hand one. The
// left strip is shown 17 px wide, so its drawing stays within those 17 px.
QImage seritResmi(bool solda);

} // namespace resimler
