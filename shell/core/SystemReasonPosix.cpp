/*
 * Turns an errno value into one line of Russian text through a single switch that keeps no state.
 * Reading and saving code hands it the code of a failed call and stores the result as the reason.
 * No path returns an empty text, which FileRead would take for success.
 */
#include "SystemReason.h"

#include <cerrno>

namespace shell {

QString systemReason(int code)
{
    // The reasons a file call can give when a save creates, writes, reserves room for or renames
    // a file; the rest are rare enough to be told by number.
    switch (code) {
    case EACCES:
        return QStringLiteral("Доступ запрещён");
    // Where O_NOATIME exists, the reader answers a first EPERM by opening again without that flag,
    // so from there this text means the plain open was refused too.
    case EPERM:
        return QStringLiteral("Операция не разрешена");
    case ENOENT:
        return QStringLiteral("Нет такого файла или папки");
    case ENOTDIR:
        return QStringLiteral("Часть пути не является папкой");
    case EISDIR:
        return QStringLiteral("Это папка, а не файл");
    case ENAMETOOLONG:
        return QStringLiteral("Слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("Слишком много символических ссылок в пути");
    case EROFS:
        return QStringLiteral("Файловая система доступна только для чтения");
    case ENOSPC:
        return QStringLiteral("На диске не осталось места");
    case EDQUOT:
        return QStringLiteral("Превышена дисковая квота");
    // Also used before any call has failed: fileSizeLimitReason passes EFBIG when a save would
    // exceed the process's own limit.
    case EFBIG:
        return QStringLiteral("Файл слишком велик");
    case EIO:
        return QStringLiteral("Ошибка ввода-вывода");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("Файл занят");
    case EEXIST:
        return QStringLiteral("Файл уже существует");
    case EMFILE:
        return QStringLiteral("Слишком много открытых файлов");
    case ENFILE:
        return QStringLiteral("Слишком много открытых файлов в системе");
    case ENOMEM:
        return QStringLiteral("Недостаточно памяти");
    case EINTR:
        return QStringLiteral("Операция прервана");
    case EAGAIN:
        return QStringLiteral("Ресурс временно недоступен");
    case EXDEV:
        return QStringLiteral("Файл нельзя перенести на другое устройство");
    // reserveSpace treats EINVAL and EOPNOTSUPP as "cannot reserve ahead" and gives no reason, so
    // this text and the next come from other calls.
    case EINVAL:
        return QStringLiteral("Недопустимый аргумент");
    case EOPNOTSUPP:
        return QStringLiteral("Операция не поддерживается");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("Нет такого устройства");
    case EBADF:
        return QStringLiteral("Неверный дескриптор файла");
    case EMLINK:
        return QStringLiteral("Слишком много ссылок на файл");
    case ESTALE:
        return QStringLiteral("Файл на сетевом диске больше не доступен");
    case ENOLCK:
        return QStringLiteral("Нет свободных блокировок");
    case EOVERFLOW:
        return QStringLiteral("Значение слишком велико");
    case ETIMEDOUT:
        return QStringLiteral("Время ожидания истекло");
    case EILSEQ:
        return QStringLiteral("Имя файла содержит недопустимые символы");
    // Zero would land here too and read as error number 0; failureReason therefore calls this only
    // with a nonzero code.
    default:
        return QStringLiteral("Системная ошибка номер %1").arg(code);
    }
}

} // namespace shell
