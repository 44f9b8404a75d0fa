# The English edition's own pictures: the pictures that carry words, drawn again in English.
# Each has the catalogue name of the Japanese picture it stands in for.
set(KALDREN_PICTURES_EN
  en/story/next1.svg
  en/story/戻るボタン.svg
  en/title/ボタンabout.svg
  en/title/ボタンcontinue.svg
  en/title/ボタンexit.svg
  en/title/ボタンnewgame.svg
  en/title/ボタンstaff.svg
)
