#include "ui/kit/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kaldren::ui {

QString mapFaceName() {
  // A name no system has, standing for the Japanese mincho whatever the language.
  return QStringLiteral("KALDREN Map Mincho");
}

QStringList latinBookFaces() {
  // Libertine's serif suits the painted art. It sets the titles and the story's texts, large
  // enough that its short figures read well.
  return {QStringLiteral("Linux Libertine O")};
}

QStringList latinPlainFaces() {
  // The plain face sets the small figures and words (the character panel, the prices, the
  // key list). Nimbus Sans, URW's Helvetica design, draws its figures and capitals at 0.71 em
  // against Biolinum's 0.61 and 0.65, nearly as tall as the Japanese faces' 0.75, so they
  // read at the smallest window. Biolinum stays behind it for the signs it lacks (arrows)
  // and for a system without it.
  return {QStringLiteral("Nimbus Sans"), QStringLiteral("Linux Biolinum O")};
}

void installFontSubstitutions(FaceOrder order) {
  const QStringList japaneseMincho = {"IPAMincho", "IPA明朝", "Noto Serif CJK JP"};
  QStringList mincho = japaneseMincho;
  QStringList gothic = {"IPAGothic", "IPAゴシック", "Noto Sans CJK JP"};
  QStringList pgothic = {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP"};
  if (order == FaceOrder::LatinFirst) {
    mincho = latinBookFaces() + mincho;
    gothic = latinPlainFaces() + gothic;
    pgothic = latinPlainFaces() + pgothic;
  }
  const std::pair<QString, const QStringList*> faces[] = {
      {QStringLiteral("ＭＳ 明朝"), &mincho},
      {QStringLiteral("MS Mincho"), &mincho},
      {QStringLiteral("ＭＳ ゴシック"), &gothic},
      {QStringLiteral("MS Gothic"), &gothic},
      {QStringLiteral("ＭＳ Ｐゴシック"), &pgothic},
      {QStringLiteral("MS PGothic"), &pgothic},
      {mapFaceName(), &japaneseMincho},
  };
  for (const auto& [name, substitutes] : faces) {
    QFont::removeSubstitutions(name);
    QFont::insertSubstitutions(name, *substitutes);
  }
}

}  // namespace kaldren::ui
