/*
 * Edits the text of one folder of a case in a window. ted_main reads the parameter block, opens
 * the folders file and runs a folder_editor, which loads the text into a wrapped_text, redraws the
 * window before each key and applies the key to it. F1 stores the text and F3 leaves the file
 * alone. The block's folder field brings in which folder to edit and takes back its mark, in use
 * or 0.
 */
#include "companions/ted/ted.h"

#include "companions/ted/wrapped_text.h"
#include "office/files/catalogue.h"
#include "office/files/file_table.h"
#include "office/records/parameter_blocks.h"
#include "office/texts.h"
#include "platform/programs/parameter_block.h"
#include "reclib/toolkit/console.h"

namespace qv::companions {

using namespace office;
using namespace reclib;

namespace {

// The frame lies just outside the text: 70 columns from 5 end at 74, inside 75, and 15 rows from 4
// end at 18, inside 19. Change these numbers together.
constexpr box EDIT_WINDOW = {4, 3, 75, 19};
constexpr int TEXT_LEFT = 5;
constexpr int TEXT_WIDTH = 70;
constexpr int TEXT_TOP = 4;
constexpr int TEXT_LINES = 15;
constexpr int EXIT_NO_BLOCK = 1;
constexpr std::uint16_t FOLDER_IN_USE = 1;

// Keeps references to the console and the file, so both must outlive it. The record key is built
// from the block's folder and owner.
class folder_editor {
public:
    folder_editor(console& ui, folder_file& file, const ted_block& block)
        : ui_(ui), file_(file), folder_{block.folder, block.owner}, name_(block.folder_name) {}

    // The folder's mark afterwards.
    std::uint16_t run();

private:
    bool store(const std::string& text);

    console& ui_;
    folder_file& file_;
    folder_record folder_;
    text<14> name_;
    bool was_filed_ = false;
    int top_line_ = 0;
};

bool folder_editor::store(const std::string& text) {
    btrv_status status = BTRV_OK;
    std::string earlier;
    // Read again just before writing: the record may have come or gone since run loaded it, and a
    // Btrieve update or delete acts on the record last read. The text it brings is not used.
    const bool filed = file_.btrv_get(GET_EQUAL, folder_, earlier) == BTRV_OK;
    // A blank text is not kept as an empty record: the record is deleted, and if there is none,
    // nothing is left to do.
    if (is_blank(text)) {
        status = filed ? file_.btrv_delete() : BTRV_OK;
    } else {
        status = filed ? file_.btrv_update(folder_, text) : file_.btrv_insert(folder_, text);
    }
    if (status != BTRV_OK) {
        ui_.show_message(format("Error writing folder in %s - %d", file_.path().c_str(), status));
        return false;
    }
    return true;
}

std::uint16_t folder_editor::run() {
    std::string stored;
    // A folder without a record opens as an empty text, with a mark of 0.
    was_filed_ = file_.btrv_get(GET_EQUAL, folder_, stored) == BTRV_OK;
    const std::uint16_t mark_before = was_filed_ ? FOLDER_IN_USE : 0;
    wrapped_text edited(stored, TEXT_WIDTH, MAX_FOLDER_TEXT);
    const covered_screen covered(ui_, EDIT_WINDOW);
    ui_.draw_frame_caption(EDIT_WINDOW.top, EDIT_WINDOW.left + 1,
                           format("Folder %s of %s", std::string(name_.trimmed()).c_str(),
                                  std::string(folder_.owner.name.trimmed()).c_str()));
    ui_.clear_status_rows();
    ui_.print_row(PROMPT_ROW, " Type the folder's text; Enter starts a new line.");
    ui_.print_row(LAST_ROW, "  F1:SAVE the folder, F3:QUIT without saving.");
    for (;;) {
        const text_place cursor = edited.cursor();
        top_line_ = std::clamp(top_line_, cursor.line - TEXT_LINES + 1, cursor.line);
        for (int row = 0; row < TEXT_LINES; ++row) {
            const int line = top_line_ + row;
            // Rows past the last line are printed as blanks, which wipes text left from the
            // previous drawing.
            ui_.print_at(TEXT_TOP + row, TEXT_LEFT,
                         fit(line < edited.line_count() ? edited.line(line) : "", TEXT_WIDTH),
                         ATTR_TEXT);
        }
        ui_.print_at(EDIT_WINDOW.bottom, TEXT_LEFT,
                     format("%4zu of %zu characters", edited.text().size(), MAX_FOLDER_TEXT),
                     ATTR_HINT);
        ui_.goto_rc(TEXT_TOP + cursor.line - top_line_, TEXT_LEFT + cursor.column);
        const key_code key = ui_.get_key();
        switch (key) {
            case KEY_F1:
                // When the write fails, the error has already been shown and the folder keeps the
                // mark it had on entry.
                if (store(edited.text())) {
                    return is_blank(edited.text()) ? 0 : FOLDER_IN_USE;
                }
                return mark_before;
            case KEY_F3:
                // An unchanged text closes without a question; otherwise only a yes drops the
                // changes.
                if (edited.text() == stored ||
                    ui_.ask_yes_no(MESSAGE_ROW, "Drop the changes to this folder? (Y/N) ",
                                   asking::default_no) == answer::yes) {
                    return mark_before;
                }
                ui_.clear_row(MESSAGE_ROW);
                break;
            case KEY_ENTER: static_cast<void>(edited.insert('\n')); break;
            case KEY_BACKSPACE: edited.erase_before(); break;
            case KEY_DEL: edited.erase_at(); break;
            case KEY_LEFT: edited.move_by(-1); break;
            case KEY_RIGHT: edited.move_by(1); break;
            case KEY_UP: edited.move_lines(-1); break;
            case KEY_DOWN: edited.move_lines(1); break;
            case KEY_PGUP: edited.move_lines(-TEXT_LINES); break;
            case KEY_PGDN: edited.move_lines(TEXT_LINES); break;
            case KEY_HOME: edited.to_line_start(); break;
            case KEY_END: edited.to_line_end(); break;
            default:
                // The beep sounds only when a printable character finds the text full; other
                // unknown keys pass silently.
                if (is_printable(key) && !edited.insert(static_cast<char>(key))) {
                    ui_.beep();
                }
                break;
        }
    }
}

}  // namespace

int ted_main(platform::machine& pc, const platform::arguments& words) {
    auto shared =
        words.size() == 2 ? platform::parameter_block::open(words[0], words[1]) : std::nullopt;
    std::optional<ted_block> block = shared ? shared->read<ted_block>() : std::nullopt;
    if (!block) {
        pc.screen.print("A folder is opened from the second page of a case.\n");
        return EXIT_NO_BLOCK;
    }
    console ui(pc);
    const file_table files(pc.records, data_directories(pc.variables));
    folder_file folders = files.open_folders();
    if (!folders.is_open()) {
        // The open error goes back in the block as well as on the screen, and the folder field
        // stays as it came.
        block->error = static_cast<std::int16_t>(folders.status());
        ui.show_message(format("error opening %s - %d", folders.path().c_str(), folders.status()));
        static_cast<void>(shared->write(*block));
        return EXIT_NO_BLOCK;
    }
    block->folder = folder_editor(ui, folders, *block).run();
    block->error = 0;
    return shared->write(*block) == platform::DOS_OK ? 0 : EXIT_NO_BLOCK;
}

}  // namespace qv::companions
