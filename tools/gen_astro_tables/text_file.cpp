#include "tools/gen_astro_tables/text_file.h"

#include <cstdio>

namespace gen_astro_tables {

bool writeWholeFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    std::FILE* f = std::fopen(partial.c_str(), "w");
    if (!f) {
        std::perror(partial.c_str());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written) {
        std::fprintf(stderr, "%s: write failed\n", partial.c_str());
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

std::string rawStringLines(const std::string& text, std::size_t width, long firstLabel,
                           long labelStep) {
    std::string out;
    long label = firstLabel;
    for (std::size_t at = 0; at < text.size(); at += width, label += labelStep) {
        out += "    R\"(";
        out += text.substr(at, width);
        out += at + width >= text.size() ? ")\";" : ")\"";
        out += "  // " + std::to_string(label) + "\n";
    }
    return out;
}

}  // namespace gen_astro_tables
