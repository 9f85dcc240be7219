/*
 * Turns XML text into a tree of elements and back, and stores the same tree in a binary form.
 * Parsing leaves the syntax to pugixml, then copies names, values and lines out of its nodes, so
 * that the result outlives the pugixml document. The binary writer and reader go through the
 * fields in one fixed order, parent before children, so a change to one needs the same change in
 * the other and in the least sizes below.
 */
#include "platform/assets/Xml.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "platform/core/Binary.h"
#include "platform/core/Failure.h"

namespace platform {
namespace {

// The root has depth 0, so an element inside 128 others still passes and one inside 129 does not.
constexpr int kMaxDepth = 128;  // Deeper input would only be there to overflow the stack.
// One length byte each for an empty name and an empty value.
constexpr size_t kLeastAttributeSize = 2;
// Three empty texts take 3 bytes, the line and the two counts 4 each: 3 + 12 = 15.
constexpr size_t kLeastElementSize = 15;

class XmlReader {
public:
    XmlReader(std::string_view xml, const std::string& file) : xml_(xml), file_(file) {
        for (size_t end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) lineEnds_.push_back(end);
    }

    Element read() const {
        pugi::xml_document document;
        const auto result = document.load_buffer(xml_.data(), xml_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) fail("{}:{}: {}", file_, lineAt(result.offset), result.description());
        const pugi::xml_node root = document.document_element();
        if (const pugi::xml_node extra = root.next_sibling()) {
            fail("{}:{}: a document has only one root", file_, lineAt(extra.offset_debug()));
        }
        return convert(root, 0);
    }

private:
    int lineAt(ptrdiff_t offset) const {
        return 1 +
               static_cast<int>(std::ranges::lower_bound(lineEnds_, static_cast<size_t>(offset)) - lineEnds_.begin());
    }

    Element convert(pugi::xml_node node, int depth) const {
        Element element{.tag = node.name(), .file = file_, .line = lineAt(node.offset_debug())};
        if (depth > kMaxDepth) element.reject("is nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts a repeated attribute name, so it has to be caught here.
            if (element.has(attribute.name())) element.reject(fmt::format("gives \"{}\" twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(convert(child, depth + 1));
            } else {
                // Text between children is joined and its place is lost: "a<b/>c" leaves the body
                // "ac", which `appendTo` writes before the children.
                element.body += child.value();
            }
        }
        return element;
    }

    std::string_view xml_;
    // Only a reference, like the view above: both must outlive the reader.
    const std::string& file_;
    std::vector<size_t> lineEnds_;
};

void appendTo(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.body.empty()) node.text() = element.body.c_str();
    for (const Element& child : element.children) appendTo(node, child);
}

void writeElement(BinaryWriter& out, const Element& element, const std::string& parentFile) {
    out.writeText(element.tag);
    out.writeText(element.body);
    // An empty text stands for "same file as the parent", which spares repeating the path in each
    // element.
    out.writeText(element.file == parentFile ? std::string_view() : element.file);
    out.write<int32_t>(element.line);
    out.write<int32_t>(static_cast<int32_t>(element.attributes.size()));
    for (const auto& [name, value] : element.attributes) {
        out.writeText(name);
        out.writeText(value);
    }
    out.write<int32_t>(static_cast<int32_t>(element.children.size()));
    for (const Element& child : element.children) writeElement(out, child, element.file);
}

Element readElement(BinaryReader& in, const std::string& parentFile, int depth) {
    if (depth > kMaxDepth) throw DamagedData("A tree is nested too deeply");
    Element element;
    element.tag = in.readText();
    element.body = in.readText();
    element.file = in.readText();
    if (element.file.empty()) element.file = parentFile;
    element.line = in.read<int32_t>();
    // The count is checked against the bytes left before the resize, so a damaged one cannot ask
    // for a huge allocation.
    element.attributes.resize(in.readCount(kLeastAttributeSize));
    for (auto& [name, value] : element.attributes) {
        name = in.readText();
        value = in.readText();
    }
    for (int left = in.readCount(kLeastElementSize); left > 0; --left) {
        element.children.push_back(readElement(in, element.file, depth + 1));
    }
    return element;
}

}  // namespace

Element parseXml(std::string_view xml, const std::string& file) {
    return XmlReader(xml, file).read();
}

std::string writeXml(const Element& root) {
    pugi::xml_document document;
    appendTo(document, root);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

Bytes encodeTree(const Element& root) {
    BinaryWriter out;
    writeElement(out, root, {});
    return out.bytes();
}

Element decodeTree(ByteSpan bytes) {
    BinaryReader in(bytes);
    return readElement(in, {}, 0);
}

}  // namespace platform
