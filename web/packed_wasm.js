// createVeskWasm(): the library's module, its WebAssembly unpacked from the
// gzip-compressed base64 below (the build writes it in) and handed to the
// loader above, which then fetches nothing. A classic script, so that a page
// opened from file:// may run it; in Node, require() gives the factory.
var createVeskWasm = (function () {
    var packed = '@PACKED_WASM@';
    return async function createVeskWasm() {
        var text = atob(packed);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        var wasm = new Uint8Array(await new Response(stream).arrayBuffer());
        return createVeskWasmModule({ wasmBinary: wasm });
    };
})();
if (typeof module === 'object' && module.exports) module.exports = createVeskWasm;
