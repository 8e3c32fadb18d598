/*
 * Ties the open and save dialogs' form names to factories, so a dialog is built only when its
 * factory runs.
 */
#include "files/register_files.h"

#include <memory>

#include "files/file_open_form.h"
#include "files/file_save_form.h"
#include "ui/form.h"

namespace skw {

void registerFileForms() {
    ui::Forms::registerFactory(kFileOpenName, [] { return std::make_unique<FileOpenForm>(); });
    ui::Forms::registerFactory(kFileSaveName, [] { return std::make_unique<FileSaveForm>(); });
}

}  // namespace skw
