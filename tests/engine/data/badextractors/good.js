function main(content, node) {
    return {"@type": "Event", "name": content};
}

function secondEntry(content) {
    return [];
}
