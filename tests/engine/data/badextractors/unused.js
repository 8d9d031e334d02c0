// no metadata entry names this script
function main() {}
