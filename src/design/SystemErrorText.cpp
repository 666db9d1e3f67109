#include "SystemErrorText.h"

#include <cerrno>

std::string SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return "нет такого файла или каталога";
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case EISDIR:
        return "это каталог, а не файл";
    case ENOTDIR:
        return "часть пути не является каталогом";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "слишком много символических ссылок в пути";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "исчерпана дисковая квота";
    case EFBIG:
        return "файл слишком велик";
    case EROFS:
        return "файловая система доступна только для чтения";
    case EEXIST:
        return "файл уже существует";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EIO:
        return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case ENOMEM:
        return "недостаточно памяти";
    case EXDEV:
        return "файл нельзя переместить на другой диск";
    case ENXIO:
    case ENODEV:
        return "нет такого устройства";
    case EINVAL:
        return "недопустимый аргумент";
    case EAGAIN:
        return "ресурс временно недоступен";
    case EINTR:
        return "операция прервана";
    default:
        return "ошибка системы № " + std::to_string(errorNumber);
    }
}
