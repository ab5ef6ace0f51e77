#include "tools/vesk_convert/line_pieces.h"

#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

Piece piece(std::string_view cp437) {
    Piece p;
    appendCp437(p.text, cp437);
    p.width = cp437.size();
    return p;
}

Piece piece(const std::vector<TextRun>& runs) {
    return piece(joinedText(runs));
}

std::string lineHead(std::string_view name) {
    std::string head(dateline::NameColumn - 1, ' ');
    head += name;
    const auto dateAt = static_cast<std::size_t>(dateline::DateColumn);
    if (head.size() < dateAt - 1) head.resize(dateAt - 1, ' ');
    return piece(head).text;
}

std::string dashLine(std::string_view head) {
    return std::string(head) + piece(DashText).text + "\n";
}

Piece monthPiece(Variant v, const DisplayToggles& t, int month) {
    std::vector<TextRun> runs;
    appendMonthRuns(runs, v, t, month);
    return piece(runs);
}

Piece eraPiece(Variant v, bool before) {
    std::vector<TextRun> runs;
    appendEraRuns(runs, v, before);
    return piece(runs);
}

DayTexts::DayTexts() {
    for (std::size_t d = 0; d < texts_.size(); ++d)
        texts_[d] = piece(dayText(static_cast<int>(d))).text;
}

std::string_view DayTexts::other(int day) {
    other_ = piece(dayText(day)).text;
    return other_;
}

}  // namespace vesk::convert
