/*
 * Maps loader codes to messages by exact string comparison, so "1" does not match "01" and gets
 * the fallback text.
 */
#include "ui/Errors.h"

namespace ui {

std::string Errors::GetErrorText(const std::string& errorCode) {
  if (errorCode == "01")
    return "Ошибка загрузки Google таблицы, возможно нет интернета, неверная ссылка или нет доступа к файлу";
  if (errorCode == "02") return "Ошибка формата Google таблицы";
  if (errorCode == "03") return "Ошибка десериализации Google таблицы";
  return "error code not found";
}

}  // namespace ui
