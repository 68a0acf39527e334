#include "text_file.h"

#include <QFile>
#include <QSaveFile>

#include "file_error.h"
#include "qt/conversions.h"

namespace brelta {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  std::error_code ignored;  // Any other trouble shows when the file is opened.
  if (status(file, ignored).type() == std::filesystem::file_type::not_found) return std::nullopt;

  QFile input(ToQt(file));
  if (input.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = input.readAll();
    if (input.error() == QFileDevice::NoError) return bytes.toStdString();
  }
  throw FileError(file, "cannot be read (" + input.errorString().toStdString() + ")");
}

void ReplaceTextFile(const std::filesystem::path& file, std::string_view text) {
  QSaveFile output(ToQt(file));
  const auto length = static_cast<qint64>(text.size());
  // Qt 6.4's commit() overlooks a failure of its own flush, and would put a cut-off file in place.
  const bool replaced = output.open(QIODevice::WriteOnly) &&
                        output.write(text.data(), length) == length && output.flush() &&
                        output.commit();
  if (!replaced) {
    throw FileError(file, "cannot be written (" + output.errorString().toStdString() + ")");
  }
}

}  // namespace brelta
