// SPDX-License-Identifier: GPL-3.0-or-later
// A small XML reader for the Designer forms: elements, attributes and text; comments,
// declarations and processing instructions are skipped. No DTD, no namespaces.

export interface XmlElement {
    name: string;
    attributes: Record<string, string>;
    children: XmlElement[];
    text: string; // the element's own character data, joined
}

const entities: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function decode(text: string): string {
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name: string) => {
        if (name.startsWith("#x")) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith("#")) return String.fromCodePoint(parseInt(name.slice(1), 10));
        const value = entities[name];
        if (value === undefined) throw new Error(`unknown entity ${whole}`);
        return value;
    });
}

export function parseXml(source: string): XmlElement {
    const root: XmlElement = { name: "#document", attributes: {}, children: [], text: "" };
    const open: XmlElement[] = [root];
    let at = 0;
    while (at < source.length) {
        const lt = source.indexOf("<", at);
        const textEnd = lt < 0 ? source.length : lt;
        if (textEnd > at) open[open.length - 1].text += decode(source.slice(at, textEnd));
        if (lt < 0) break;
        if (source.startsWith("<!--", lt)) {
            at = source.indexOf("-->", lt) + 3;
        } else if (source.startsWith("<![CDATA[", lt)) {
            const end = source.indexOf("]]>", lt);
            open[open.length - 1].text += source.slice(lt + 9, end);
            at = end + 3;
        } else if (source.startsWith("<?", lt) || source.startsWith("<!", lt)) {
            at = source.indexOf(">", lt) + 1;
        } else if (source.startsWith("</", lt)) {
            const end = source.indexOf(">", lt);
            const name = source.slice(lt + 2, end).trim();
            const closed = open.pop();
            if (!closed || closed.name !== name) throw new Error(`unexpected </${name}> at ${lt}`);
            at = end + 1;
        } else {
            const end = source.indexOf(">", lt);
            if (end < 0) throw new Error(`unterminated tag at ${lt}`);
            let body = source.slice(lt + 1, end);
            const selfClosing = body.endsWith("/");
            if (selfClosing) body = body.slice(0, -1);
            const name = /^[^\s]+/.exec(body)![0];
            const attributes: Record<string, string> = {};
            for (const m of body.slice(name.length).matchAll(/([^\s=]+)\s*=\s*("([^"]*)"|'([^']*)')/g))
                attributes[m[1]] = decode(m[3] ?? m[4]);
            const element: XmlElement = { name, attributes, children: [], text: "" };
            open[open.length - 1].children.push(element);
            if (!selfClosing) open.push(element);
            at = end + 1;
        }
        if (at <= 0) throw new Error("malformed XML");
    }
    if (open.length !== 1) throw new Error(`unclosed <${open[open.length - 1].name}>`);
    const top = root.children;
    if (top.length !== 1) throw new Error("XML needs one root element");
    return top[0];
}

export function child(element: XmlElement, name: string): XmlElement | undefined {
    return element.children.find((c) => c.name === name);
}

export function children(element: XmlElement, name: string): XmlElement[] {
    return element.children.filter((c) => c.name === name);
}
