// The addresses of the site's files: the page carries the map from each plain
// name to its content-hashed one (build_site.py); a name not in it is fetched as it is.
const hashed = JSON.parse(document.getElementById('files')?.textContent || '{}');

export const fileUrl = (name) => hashed[name] ?? name;
