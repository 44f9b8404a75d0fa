#include "core/save_file.h"

#include <system_error>

#include "core/text.h"

namespace kaldren {
namespace {

// The full path, so that a player with several play folders sees which file is meant.
std::filesystem::path fullPath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? path : full).lexically_normal();
}

// Reads a save file's bytes; a missing one is told where the game looks for it.
SaveFileError readSaveBytes(const std::filesystem::path& path, const std::string& file,
                            std::string& bytes, unsigned* mode = nullptr) {
  SaveFileError error = readSmallFile(path, file, bytes, mode);
  if (error.missing) {
    error.message = formatText(translate("SaveFile",
                                         "%1が見つかりません。シナリオ３のクリアデータを"
                                         "フォルダ（%2）に移動してください。"),
                               {file, fullPath(path).parent_path().string()});
  }
  return error;
}

// Reads a save file once, checks those bytes and writes the very same ones to to.
SaveFileError copySaveFile(const std::filesystem::path& from, const std::filesystem::path& to,
                           bool backup, bool keepMode) {
  const std::string file = saveFileLabel(from);
  std::string bytes;
  unsigned mode = 0;
  if (SaveFileError error = readSaveBytes(from, file, bytes, &mode))
    return error;
  Record checked;
  if (SaveFileError error = decodeSaveFile(bytes, file, checked))
    return error;
  // A restore puts the backup back as it was kept, permissions included; an import is a new
  // save and keeps the permissions of the file it replaces.
  Replacement how;
  if (backup)
    how.backup = backupPath(to);
  if (keepMode)
    how.mode = mode;
  return replaceFile(to, saveFileLabel(to), bytes, how);
}

}  // namespace

std::string saveFileLabel(const std::filesystem::path& path) {
  return formatText(translate("SaveFile", "保存データ（%1）"), {fullPath(path).string()});
}

SaveFileError readSaveFile(const std::filesystem::path& path, Record& record, SlotLines* lines) {
  const std::string file = saveFileLabel(path);
  std::string text;
  if (SaveFileError error = readSaveBytes(path, file, text))
    return error;
  return decodeSaveFile(text, file, record, lines);
}

SaveFileError damagedSlotError(const std::filesystem::path& path, int line, std::string_view slot) {
  return {
      formatText(translate("SaveFile", "%1は壊れています。%2行目（%3）の値では続けられません。"),
                 {saveFileLabel(path), std::to_string(line), slot})};
}

SaveFileError writeSaveFile(const std::filesystem::path& path, Record& record, Random& random) {
  EncodedSave encoded = encodeSaveFile(record, random);
  if (SaveFileError error =
          replaceFile(path, saveFileLabel(path), encoded.bytes, {backupPath(path), std::nullopt}))
    return error;
  record.NoiseA = encoded.noise.a;
  record.NoiseB = encoded.noise.b;
  return {};
}

SaveFileError importSaveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  return copySaveFile(from, to, true, false);
}

std::filesystem::path backupPath(const std::filesystem::path& path) {
  return path.string() + ".bak";
}

SaveFileError restoreBackup(const std::filesystem::path& path) {
  // The damaged file is not kept in the backup's place: the backup is what the player chose.
  return copySaveFile(backupPath(path), path, false, true);
}

void removeLeftoverTempFiles(const std::filesystem::path& path) {
  removeStaleTempFiles(path);
  removeStaleTempFiles(backupPath(path));
  // Deliberate: not beside the file a linked save points to. That folder is not the game's;
  // names like ours there need not be ours.
}

}  // namespace kaldren
