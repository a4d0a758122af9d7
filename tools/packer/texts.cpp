#include "packer/texts.h"

#include "package/help_files.h"
#include "package/text_file.h"
#include "text/strings.h"

namespace orvantis {
namespace {

constexpr std::size_t maxTopicWidth = 72;

/// The lines of each topic, without its heading.
std::vector<SourceText> splitTopics(const SourceText& source) {
    std::vector<SourceText> topics;
    for (const SourceLine& line : source) {
        if (line.text.starts_with("== ")) {
            const std::string expected = std::to_string(topics.size());
            if (split(line.text, ' ')[1] != expected) {
                line.reject(concat("topic ", expected, " must come next"));
            }
            topics.emplace_back();
        } else if (topics.empty()) {
            line.reject("text before the first topic");
        } else {
            topics.back().push_back(line);
        }
    }
    return topics;
}

void checkTopic(const SourceText& topic) {
    if (topic.size() > linesPerHelpTopic) {
        topic[linesPerHelpTopic].reject("the topic has too many lines");
    }
    for (const SourceLine& line : topic) {
        if (line.text.size() > maxTopicWidth) {
            line.reject("the line is too long");
        }
        if (line.text.find('|') != std::string::npos) {
            line.reject("a message box would break the line at its \"|\"");
        }
        if (line.text == endOfHelpTopic) {
            line.reject("this line would hide the rest of the topic");
        }
    }
}

}  // namespace

std::string packPlainText(const SourceText& source) {
    std::string bytes;
    for (const SourceLine& line : source) {
        bytes += concat(line.text, lineEnd);
    }
    return bytes;
}

std::string packHelpTopics(const SourceText& source) {
    std::string bytes;
    for (SourceText& topic : splitTopics(source)) {
        while (!topic.empty() && topic.back().text.empty()) {
            topic.pop_back();
        }
        checkTopic(topic);
        // A full block needs no end mark, and loses it again here.
        topic.push_back({.text = std::string(endOfHelpTopic)});
        topic.resize(linesPerHelpTopic);
        bytes += packPlainText(topic);
    }
    return bytes;
}

}  // namespace orvantis
