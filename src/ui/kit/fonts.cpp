#include "ui/kit/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kaldren::ui {

QString mapFaceName() {
  // A name no system has, standing for the Japanese mincho whatever the language.
  return QStringLiteral("KALDREN Map Mincho");
}

void installFontSubstitutions(FaceOrder order) {
  const QStringList japaneseMincho = {"IPAMincho", "IPA明朝", "Noto Serif CJK JP"};
  QStringList mincho = japaneseMincho;
  QStringList gothic = {"IPAGothic", "IPAゴシック", "Noto Sans CJK JP"};
  QStringList pgothic = {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP"};
  if (order == FaceOrder::LatinFirst) {
    // Libertine's serif suits the painted art; Biolinum is its companion for the plain faces.
    mincho.prepend(QStringLiteral("Linux Libertine O"));
    gothic.prepend(QStringLiteral("Linux Biolinum O"));
    pgothic.prepend(QStringLiteral("Linux Biolinum O"));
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
