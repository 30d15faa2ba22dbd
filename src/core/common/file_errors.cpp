/*
 * Turns errno values into Russian reasons and builds whole messages that name a file. Sentence
 * gives each message the same shape: for example, the head "Не удается открыть файл", the path
 * a.prj and the reason "Это каталог" give «Не удается открыть файл "a.prj": Это каталог.». Each
 * overload that takes an int first passes the value through FileErrorReason, while the string
 * forms accept a reason the caller has already written.
 */
#include "common/file_errors.h"

#include <cerrno>
#include <system_error>

namespace loris {
namespace {

// The path is placed in double quotes, and the sentence ends with a period, so the reason carries
// no period of its own.
std::string Sentence(std::string_view head, std::string_view path, std::string_view reason) {
  std::string text(head);
  text += " \"";
  text += path;
  text += "\": ";
  text += reason;
  text += '.';
  return text;
}

}  // namespace

std::string FileErrorReason(int errno_value) {
  switch (errno_value) {
    case ENOSPC:
      return "Нет места на устройстве";
#ifdef EDQUOT
    // EDQUOT is not defined on every platform, which is why it sits inside the #ifdef.
    case EDQUOT:
      return "Превышена дисковая квота";
#endif
    case EACCES:
      return "Отказано в доступе";
    case EPERM:
      return "Операция не позволена";
    case EROFS:
      return "Файловая система доступна только для чтения";
    case ENOENT:
      return "Нет такого файла или каталога";
    case ENOTDIR:
      return "Это не каталог";
    case EISDIR:
      return "Это каталог";
    case ENAMETOOLONG:
      return "Слишком длинное имя файла";
    case EFBIG:
      return "Файл слишком велик";
    case EIO:
      return "Ошибка ввода/вывода";
    case ELOOP:
      return "Слишком много уровней символьных ссылок";
    // Both the per-process and the system-wide file limit give the same reason.
    case EMFILE:
    case ENFILE:
      return "Слишком много открытых файлов";
    case ETXTBSY:
      return "Текстовый файл занят";
    case EBUSY:
      return "Устройство или ресурс занято";
    case ENOMEM:
      return "Недостаточно памяти";
    case EXDEV:
      return "Ссылка между устройствами";
    case ENXIO:
      return "Нет такого устройства или адреса";
    case EPIPE:
      return "Обрыв канала";
    case EINVAL:
      return "Недопустимый аргумент";
    // An errno with no text of its own still names its number, so two unknown errors can be told
    // apart.
    default:
      // generic_category, unlike strerror, is safe from any thread.
      return "Системная ошибка " + std::to_string(errno_value) + " (" +
             std::generic_category().message(errno_value) + ")";
  }
}

std::string CannotWriteFileMessage(std::string_view path, std::string_view reason) {
  return Sentence("Не удается записать файл", path, reason);
}

std::string CannotWriteFileMessage(std::string_view path, int errno_value) {
  return CannotWriteFileMessage(path, FileErrorReason(errno_value));
}

std::string CannotOpenFileMessage(std::string_view path, std::string_view reason) {
  return Sentence("Не удается открыть файл", path, reason);
}

std::string CannotOpenFileMessage(std::string_view path, int errno_value) {
  return CannotOpenFileMessage(path, FileErrorReason(errno_value));
}

std::string CannotReadFileMessage(std::string_view path, std::string_view reason) {
  return Sentence("Не удается прочитать файл", path, reason);
}

std::string CannotReadFileMessage(std::string_view path, int errno_value) {
  return CannotReadFileMessage(path, FileErrorReason(errno_value));
}

// Standard output has no path, so this message is built directly and not through Sentence.
std::string CannotWriteStandardOutputMessage(int errno_value) {
  return "Не удается записать в стандартный вывод: " + FileErrorReason(errno_value) + ".";
}

// Reuses the ENOMEM reason and adds the closing period that Sentence would otherwise supply.
std::string OutOfMemoryMessage() { return FileErrorReason(ENOMEM) + "."; }

}  // namespace loris
