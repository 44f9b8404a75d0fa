/*
 * Makes each request for the Windows mincho, gothic or proportional gothic face fall back, in list
 * order, to an IPA face under its Latin or Japanese name, then Noto CJK.
 */
#include "ui/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kaldren::ui {

void installFontSubstitutions() {
  const QStringList mincho = {"IPAMincho", "IPA明朝", "Noto Serif CJK JP"};
  const QStringList gothic = {"IPAGothic", "IPAゴシック", "Noto Sans CJK JP"};
  const QStringList pgothic = {"IPAPGothic", "IPAPゴシック", "Noto Sans CJK JP"};
  // Each face is registered under both its full-width and its ASCII spelling, since a screen may
  // ask for either.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
  QFont::insertSubstitutions(QStringLiteral("MS Mincho"), mincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), pgothic);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), pgothic);
}

}  // namespace kaldren::ui
